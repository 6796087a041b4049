#include "ui/formGameHint.h"

#include "controls/ZeBitmap.h"
#include "media/unitMultimedia.h"
#include "model/unitGame.h"
#include "toolkit/paint_box.h"
#include "ui/formGame.h"

namespace {

// As often as the play loop ticks: an answer shows within a tick of being found.
constexpr std::uint32_t kPollInterval = 10;

bool Steering(std::uint8_t state) {
    return state == gsIntro || state == gsPlaying || state == gsChanging;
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

void TGameHint::Ask(const TGame& game) {
    const TGame position = SettledPosition(game);
    const PositionKey key = KeyOf(position);
    // The same question again waits for the answer already on its way; a question about a new
    // position replaces it (the old search stops within a thousand positions).
    if (busy_ && key == asked_) return;
    Join();
    asked_ = key;
    cancel_ = false;
    done_ = false;
    busy_ = true;
    const uint64_t bound = NodeBound;
    worker_ = std::thread([this, position, bound] {
        answer_ = AskHint(position, bound, &cancel_);
        done_.store(true, std::memory_order_release);
    });
    poll_->SetEnabled(true);
}

void TGameHint::Forget() {
    Join();
    busy_ = false;
    poll_->SetEnabled(false);
    mark_.reset();
}

void TGameHint::Poll() {
    if (!done_.load(std::memory_order_acquire)) return;
    worker_.join();
    busy_ = false;
    poll_->SetEnabled(false);
    // The player may have stamped meanwhile, or the level ended: the answer is for a position
    // that is gone.
    if (!Steering(Game->State) || KeyOf(SettledPosition(*Game)) != asked_) return;
    mark_.reset();
    if (answer_.verdict != HintVerdict::Winnable) {
        mark_ = answer_.verdict;
        markKey_ = asked_;
    }
    if (OnAnswer) OnAnswer(answer_);
}

std::optional<HintVerdict> TGameHint::Mark(const TGame& game) const {
    if (!mark_ || !Steering(game.State) || KeyOf(SettledPosition(game)) != markKey_) return {};
    return mark_;
}

TGameHint& TfrmGame::HintEngine() {
    if (!Hint) {
        Hint = new TGameHint(this);
        Hint->OnAnswer = [this](const HintAnswer& a) { ShowHint(a); };
    }
    return *Hint;
}

void TfrmGame::AskForHint() {
    LevelHelped = true;
    HintEngine().Ask(*Game);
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
