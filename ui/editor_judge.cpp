#include "ui/editor_judge.h"

namespace {
constexpr std::uint32_t kPollMs = 20;

bool SameLevel(const LevelRecord& a, const LevelRecord& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
} // namespace

TLevelJudge::TLevelJudge(tk::TComponent* owner) : tk::TComponent(owner) {
    settle_ = new tk::TTimer(this);
    settle_->SetEnabled(false);
    settle_->SetInterval(kSettleMs);
    settle_->OnTimer = [this](tk::TObject*) { Start(); };
    poll_ = new tk::TTimer(this);
    poll_->SetEnabled(false);
    poll_->SetInterval(kPollMs);
    poll_->OnTimer = [this](tk::TObject*) { Poll(); };
}

TLevelJudge::~TLevelJudge() {
    Join();
}

void TLevelJudge::Join() {
    if (!worker_.joinable()) return;
    cancel_ = true;
    worker_.join();
    busy_ = false;
    poll_->SetEnabled(false);
}

void TLevelJudge::Judge(const LevelRecord& level) {
    if (judged_ && SameLevel(level, level_)) return;
    judged_ = true;
    level_ = level;
    // A search for the old level is worth nothing now.
    if (busy_) cancel_ = true;
    pending_ = true;
    settle_->SetEnabled(false);
    settle_->SetEnabled(true);
}

void TLevelJudge::Stop() {
    settle_->SetEnabled(false);
    pending_ = false;
    judged_ = false; // the same level again is worth judging once it is whole again
    Join();
}

void TLevelJudge::Start() {
    settle_->SetEnabled(false);
    Join();
    pending_ = false;
    busy_ = true;
    cancel_ = false;
    done_ = false;
    const LevelRecord level = level_;
    const uint64_t bound = NodeBound;
    worker_ = std::thread([this, level, bound] {
        result_ = JudgeLevel(level, bound, &cancel_);
        done_.store(true, std::memory_order_release);
    });
    poll_->SetEnabled(true);
}

void TLevelJudge::Poll() {
    if (!done_.load(std::memory_order_acquire)) return;
    worker_.join();
    busy_ = false;
    poll_->SetEnabled(false);
    // A cancelled judgement is of a level that has changed since: the next one is coming.
    if (pending_) return;
    verdict_ = result_;
    if (OnVerdict) OnVerdict(this);
}
