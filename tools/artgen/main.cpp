// artgen: draws every picture and synthesises every sound of the game.
//   artgen [--out DIR] [--sheet FILE.png] [--icons DIR]
// --icons writes the desktop's icons as DIR/hicolor/NxN/apps/tessivo.png. With no option it
// rewrites the source tree's resources/ and packaging/icons/.
#include "toolkit/draw/png_write.h"
#include "tools/artgen/artgen.h"
#include "tools/artgen/bmp_write.h"
#include "tools/artgen/cur_write.h"
#include "tools/artgen/desktop_icons.h"
#include "tools/artgen/ico_write.h"
#include "tools/artgen/media.h"
#include "tools/artgen/sheet.h"
#include "tools/artgen/wav_write.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes the buffered bytes, so the check below also catches a failure that shows up
    // only then, such as a full disk.
    f.close();
    if (!f) throw std::runtime_error("cannot write " + path.string());
}

int Usage() {
    std::fprintf(stderr, "usage: artgen [--out DIR] [--sheet FILE.png] [--icons DIR]\n");
    return 2;
}

} // namespace

// Works in three stages: read the options, draw the pictures, sounds, cursor and program icon,
// then write the outputs that were asked for. That drawing is finished before the first file is
// written, so an exception there leaves existing files alone. Desktop icons are drawn one by one
// as they are written, so a failure later on can leave some files new and others old. Returns 0 on
// success, 1 after an exception and 2 for bad usage.
int main(int argc, char** argv) {
    std::string out, sheet, icons;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that comes last without its value fails this test and ends in the usage text,
        // as does an unknown word. If an option is repeated, the later value wins.
        if ((a == "--out" || a == "--sheet" || a == "--icons") && i + 1 < argc)
            (a == "--out" ? out : a == "--sheet" ? sheet : icons) = argv[++i];
        else
            return Usage();
    }
    // The defaults apply only when all three are empty: --sheet alone writes the contact sheet and
    // leaves the resources as they are.
    if (out.empty() && sheet.empty() && icons.empty()) {
        out = TESSIVO_SOURCE_DIR "/resources";
        icons = TESSIVO_SOURCE_DIR "/packaging/icons";
    }

    // Updated before each item, so the message in the catch block can say which one failed.
    std::string current = "drawing";
    try {
        std::vector<artgen::Picture> pictures = artgen::MediaPictures();
        for (artgen::Picture& p : artgen::WindowPictures())
            pictures.push_back(std::move(p));
        const std::vector<artgen::Sound> sounds = artgen::Sounds();
        const artgen::IconImage cursor = artgen::MakeGameCursor();
        const std::vector<artgen::IconImage> icon = artgen::MakeMainIcon();

        // Names become file names under bitmaps, so a second picture of the same name would
        // overwrite the first.
        std::set<std::string> seen;
        for (const artgen::Picture& p : pictures)
            if (!seen.insert(p.name).second)
                throw std::runtime_error("picture " + p.name + " twice");

        if (!out.empty()) {
            const fs::path dir(out);
            for (const artgen::Picture& p : pictures) {
                current = p.name;
                WriteFile(dir / "bitmaps" / (p.name + ".bmp"),
                          artgen::EncodeBmp(*p.image, p.bitsPerPixel, p.palette));
            }
            for (const artgen::Sound& s : sounds) {
                current = s.name;
                WriteFile(dir / "sounds" / (s.name + ".wav"), artgen::EncodeWav(s.samples));
            }
            current = "GAMECURSOR";
            WriteFile(dir / "GAMECURSOR.cur",
                      artgen::EncodeCur(cursor, artgen::kGameCursorHot, artgen::kGameCursorHot));
            current = "MAINICON";
            WriteFile(dir / "MAINICON.ico", artgen::EncodeIco(icon));
        }
        if (!icons.empty()) {
            for (const int size : artgen::kDesktopIconSizes) {
                const std::string n = std::to_string(size);
                current = "desktop icon " + n;
                const artgen::RgbaImage img = artgen::MakeDesktopIcon(size);
                // Size 48 goes to hicolor/48x48/apps/tessivo.png below the icons directory.
                WriteFile(fs::path(icons) / "hicolor" / (n + "x" + n) / "apps" / "tessivo.png",
                          tk::EncodePngRgba(img.width, img.height, img.rgba));
            }
        }
        if (!sheet.empty()) {
            current = "contact sheet";
            // The items are given raw pointers into pictures, cursor and icon, so those must stay
            // alive and unmoved until RenderSheet is done.
            std::vector<artgen::SheetItem> items;
            for (const artgen::Picture& p : pictures)
                items.push_back({p.name, p.image.get()});
            items.push_back({"GAMECURSOR", cursor.image.get()});
            for (const artgen::IconImage& i : icon)
                items.push_back({"MAINICON " + std::to_string(i.image->Width()), i.image.get()});
            WriteFile(sheet, tk::EncodePng(*artgen::RenderSheet(items)));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s: %s\n", current.c_str(), e.what());
        return 1;
    }
    return 0;
}
