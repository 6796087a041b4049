/*
 * Reduces a picture's colours by a median cut weighted by pixel count. Quantize builds a
 * histogram, sets the preserved colours aside and splits the rest into boxes, each a slice of one
 * shared entries array. Every box then yields a mean colour, nudged away from the preserved ones,
 * and each remaining colour is mapped to the nearest of these. Pixels are rewritten only after all
 * checks have passed, so a throw leaves the picture as it was.
 */
#include "tools/artgen/quantize.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>

namespace artgen {
namespace {

struct Entry {
    tk::TPixel colour;
    std::uint64_t count;
};

int Channel(tk::TPixel p, int c) {
    // Channel 0 sits in bits 16 to 23, channel 1 in bits 8 to 15 and channel 2 in the lowest byte.
    return int((p >> (16 - 8 * c)) & 0xFF);
}

// Half-open and never empty; together the boxes cover the entries array in order, without gaps or
// overlaps.
struct Box {
    std::size_t begin, end; // range of the entries array
};

int WidestChannel(const std::vector<Entry>& e, const Box& b, int* range) {
    int best = 0, bestRange = -1;
    for (int c = 0; c < 3; ++c) {
        int lo = 255, hi = 0;
        for (std::size_t i = b.begin; i < b.end; ++i) {
            lo = std::min(lo, Channel(e[i].colour, c));
            hi = std::max(hi, Channel(e[i].colour, c));
        }
        // The strict comparison gives ties to the lower channel, and starting from -1 lets channel
        // 0 win even with a range of 0.
        if (hi - lo > bestRange) {
            bestRange = hi - lo;
            best = c;
        }
    }
    *range = bestRange;
    return best;
}

// Averages by pixel count, not by distinct colour. Adding n / 2 rounds to nearest: a sum of 11
// over 4 pixels gives 13 / 4 = 3. The box must hold at least one entry, or n would be 0.
tk::TPixel Mean(const std::vector<Entry>& e, const Box& b) {
    std::uint64_t sum[3] = {0, 0, 0}, n = 0;
    for (std::size_t i = b.begin; i < b.end; ++i) {
        for (int c = 0; c < 3; ++c)
            sum[c] += std::uint64_t(Channel(e[i].colour, c)) * e[i].count;
        n += e[i].count;
    }
    tk::TPixel p = 0;
    for (int c = 0; c < 3; ++c)
        p |= tk::TPixel((sum[c] + n / 2) / n) << (16 - 8 * c);
    return p;
}

// A representative must not be mistaken for a preserved colour: step it off by one level.
tk::TPixel AvoidPreserved(tk::TPixel p, const std::set<tk::TPixel>& preserved) {
    while (preserved.count(p)) {
        tk::TPixel q = 0;
        for (int c = 0; c < 3; ++c) {
            int v = Channel(p, c);
            v = v < 255 ? v + 1 : v - 1;
            q |= tk::TPixel(v) << (16 - 8 * c);
        }
        p = q;
    }
    return p;
}

// Weighted squared distance, for comparison only. Its largest value is 9 * 255 * 255 = 585225,
// which fits a 32-bit long.
long Distance(tk::TPixel a, tk::TPixel b) {
    static constexpr long weight[3] = {3, 4, 2}; // the eye is kindest to blue errors
    long d = 0;
    for (int c = 0; c < 3; ++c) {
        long x = Channel(a, c) - Channel(b, c);
        d += weight[c] * x * x;
    }
    return d;
}

} // namespace

void Quantize(tk::TBitmap& picture, int maxColours, const std::vector<tk::TColor>& keep) {
    const std::size_t n = std::size_t(picture.Width()) * std::size_t(picture.Height());
    tk::TPixel* px = picture.Pixels();
    std::map<tk::TPixel, std::uint64_t> histogram;
    for (std::size_t i = 0; i < n; ++i)
        ++histogram[px[i] & 0xFFFFFF];
    if (maxColours < 1) throw std::invalid_argument("Quantize: maxColours must be at least 1");
    // Even a picture that already fits has the bits above the 24 colour bits cleared, as the full
    // path does.
    if (histogram.size() <= std::size_t(maxColours)) {
        for (std::size_t i = 0; i < n; ++i)
            px[i] &= 0xFFFFFF;
        return;
    }

    std::set<tk::TPixel> preserved;
    std::vector<tk::TColor> wanted = keep;
    wanted.push_back(tk::clRed);
    wanted.push_back(tk::clBlack);
    for (tk::TColor c : wanted) {
        tk::TPixel p = tk::ColorToPixel(c);
        // A wanted colour that is absent from the picture takes no palette slot.
        if (histogram.count(p)) preserved.insert(p);
    }
    std::vector<Entry> entries;
    for (const auto& [colour, count] : histogram)
        if (!preserved.count(colour)) entries.push_back({colour, count});
    // At this point the picture has more than maxColours colours, so some are not preserved and
    // need at least one slot. That is why equality fails too, and why entries cannot be empty
    // below.
    if (preserved.size() >= std::size_t(maxColours))
        throw std::invalid_argument("Quantize: the preserved colours alone fill the palette");
    const std::size_t budget = std::size_t(maxColours) - preserved.size();

    std::vector<Box> boxes{{0, entries.size()}};
    while (boxes.size() < budget) {
        int bestBox = -1, bestRange = 0, bestChannel = 0;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            // A box with one colour cannot be split further.
            if (boxes[b].end - boxes[b].begin < 2) continue;
            int range = 0;
            int c = WidestChannel(entries, boxes[b], &range);
            if (range > bestRange) {
                bestRange = range;
                bestBox = int(b);
                bestChannel = c;
            }
        }
        if (bestBox < 0) break;
        Box box = boxes[std::size_t(bestBox)];
        // Sorts only this box's slice, so the other boxes stay valid. The tie-break on the full
        // colour fixes the order, which std::sort alone does not do for equal keys.
        std::sort(entries.begin() + std::ptrdiff_t(box.begin),
                  entries.begin() + std::ptrdiff_t(box.end), [&](const Entry& a, const Entry& b) {
                      int ca = Channel(a.colour, bestChannel), cb = Channel(b.colour, bestChannel);
                      return ca != cb ? ca < cb : a.colour < b.colour;
                  });
        std::uint64_t total = 0, run = 0;
        for (std::size_t i = box.begin; i < box.end; ++i)
            total += entries[i].count;
        // The cut stays between begin + 1 and end - 1, so both halves keep an entry. Counts 5, 1,
        // 1 cut after the first entry (10 >= 7); counts 1, 1, 5 cut after the second, where the
        // loop ends.
        std::size_t cut = box.begin + 1;
        for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
            run += entries[i].count;
            cut = i + 1;
            if (2 * run >= total) break;
        }
        boxes[std::size_t(bestBox)] = {box.begin, cut};
        boxes.insert(boxes.begin() + bestBox + 1, Box{cut, box.end});
    }

    std::vector<tk::TPixel> reps;
    for (const Box& b : boxes) {
        tk::TPixel r = AvoidPreserved(Mean(entries, b), preserved);
        // Different boxes can round or step to the same colour, so duplicates are dropped.
        if (std::find(reps.begin(), reps.end(), r) == reps.end()) reps.push_back(r);
    }
    std::map<tk::TPixel, tk::TPixel> mapping;
    // The nearest representative may come from another box than the colour's own; on a tie the
    // earlier one stays.
    for (const Entry& e : entries) {
        std::size_t best = 0;
        long bestD = Distance(e.colour, reps[0]);
        for (std::size_t i = 1; i < reps.size(); ++i) {
            long d = Distance(e.colour, reps[i]);
            if (d < bestD) {
                bestD = d;
                best = i;
            }
        }
        mapping[e.colour] = reps[best];
    }
    for (std::size_t i = 0; i < n; ++i) {
        tk::TPixel p = px[i] & 0xFFFFFF;
        // Preserved colours were never put in the mapping, so a failed lookup means the pixel
        // keeps its colour.
        auto it = mapping.find(p);
        px[i] = it == mapping.end() ? p : it->second;
    }
}

} // namespace artgen
