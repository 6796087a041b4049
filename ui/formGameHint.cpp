#include "ui/formGameHint.h"

#include "controls/ZeBitmap.h"
#include "media/unitMultimedia.h"
#include "model/unitGame.h"
#include "toolkit/stdctrls/paint_box.h"
#include "ui/formGame.h"

namespace {

// As often as the play loop ticks: an answer shows within a tick of being found.
constexpr std::uint32_t kPollInterval = 10;

bool Steering(std::uint8_t state) {
    return state == gsIntro || state == gsPlaying || state == gsChanging;
}

std::uint64_t Now() {
    return tk::Application->Now();
}

} // namespace

TGameHint::TGameHint(tk::TComponent* owner) : tk::TComponent(owner) {
    poll_ = new tk::TTimer(this);
    poll_->SetEnabled(false);
    poll_->SetInterval(kPollInterval);
    poll_->OnTimer = [this](tk::TObject*) { Poll(); };
}

TGameHint::~TGameHint() {
    Join();
}

void TGameHint::Join() {
    if (!worker_.joinable()) return;
    cancel_ = true;
    worker_.join();
}

void TGameHint::Ask(const TGame& game, ClockMode clock) {
    const TGame position = SettledPosition(game);
    const PositionKey key = KeyOf(position);
    // The same question again waits for the answer already on its way; a question about a new
    // position replaces it (the old search stops within a thousand positions).
    if (busy_ && key == asked_) return;
    Join();
    asked_ = key;
    askedAt_ = Now();
    cancel_ = false;
    done_ = false;
    busy_ = true;
    thinking_ = false;
    HintLimits limits;
    limits.maxNodes = NodeBound;
    limits.cancel = &cancel_;
    limits.clock = clock;
    // The deadline is set here, on the key, so the search's thread starting late eats into
    // it rather than adding to it.
    const auto wallClock = WallClock;
    const auto end = wallClock() + std::chrono::milliseconds(TimeBound);
    limits.expired = [wallClock, end] { return wallClock() >= end; };
    // The game itself, not the settled copy: the time a running stamp still takes counts.
    worker_ = std::thread([this, game, limits = std::move(limits)] {
        answer_ = AskHint(game, limits);
        done_.store(true, std::memory_order_release);
    });
    poll_->SetEnabled(true);
}

void TGameHint::Forget() {
    Join();
    busy_ = false;
    thinking_ = false;
    poll_->SetEnabled(false);
    mark_.reset();
}

bool TGameHint::ShowsAsked(const TGame& game, const PositionKey& key) const {
    return Steering(game.State) && KeyOf(SettledPosition(game)) == key;
}

void TGameHint::Poll() {
    if (busy_ && !done_.load(std::memory_order_acquire)) {
        if (!thinking_ && Now() - askedAt_ >= ThinkingAfter) {
            thinking_ = true;
            if (OnMarkChanged && ShowsAsked(*Game, asked_)) OnMarkChanged();
        }
        return;
    }
    if (busy_) {
        worker_.join();
        busy_ = false;
        const bool wasThinking = thinking_;
        thinking_ = false;
        // The player may have stamped meanwhile, or the level ended: the answer is for a
        // position that is gone.
        if (!ShowsAsked(*Game, asked_)) {
            poll_->SetEnabled(mark_.has_value());
            return;
        }
        mark_.reset();
        if (answer_.verdict != HintVerdict::Winnable) {
            mark_ = answer_.verdict == HintVerdict::Unknown ? HintMark::Unknown
                    : answer_.outOfTime                     ? HintMark::OutOfTime
                                                            : HintMark::Lost;
            markKey_ = asked_;
            markedAt_ = Now();
        }
        if (OnAnswer) OnAnswer(answer_);
        if (wasThinking && !mark_ && OnMarkChanged) OnMarkChanged();
        poll_->SetEnabled(mark_.has_value());
        return;
    }
    // The verdict has been read: the board is the player's again.
    if (mark_ && Now() - markedAt_ >= MarkShownFor) {
        mark_.reset();
        poll_->SetEnabled(false);
        if (OnMarkChanged) OnMarkChanged();
    }
}

std::optional<HintMark> TGameHint::Mark(const TGame& game) const {
    if (busy_ && thinking_ && ShowsAsked(game, asked_)) return HintMark::Thinking;
    if (!mark_ || !ShowsAsked(game, markKey_)) return {};
    return mark_;
}

TGameHint& TfrmGame::HintEngine() {
    if (!Hint) {
        Hint = new TGameHint(this);
        Hint->OnAnswer = [this](const HintAnswer& a) { ShowHint(a); };
        Hint->OnMarkChanged = [this] { RedrawBoard(); };
    }
    return *Hint;
}

void TfrmGame::AskForHint() {
    LevelHelped = true;
    HintEngine().Ask(*Game, Clock);
}

void TfrmGame::ForgetHint() {
    if (Hint) Hint->Forget();
}

void TfrmGame::ShowHint(const HintAnswer& answer) {
    if (answer.verdict == HintVerdict::Winnable) {
        if (!answer.hasStamp) return;
        Game->SetCursorX(answer.next.column);
        Game->SetCursorY(answer.next.row);
        SelectShape(std::uint8_t(answer.next.piece));
    } else if (answer.verdict == HintVerdict::Lost) {
        PlayCue(cueBadMove);
    }
    // The play timer may be resting: the board shows the answer now, not at its next tick.
    RedrawBoard();
}
