#include "toolkit/windowing/controls.h"

#include <algorithm>

namespace tk {

TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_) owner_->owned_.push_back(this);
}

TComponent::~TComponent() {
    // Last created first; each owned one takes itself off the list as it goes, so the list
    // stays right even when a destructor deletes a sibling.
    while (!owned_.empty()) {
        TComponent* c = owned_.back();
        delete c;
    }
    if (owner_) owner_->Forget(this);
}

void TComponent::Forget(TComponent* c) {
    auto it = std::find(owned_.begin(), owned_.end(), c);
    if (it != owned_.end()) {
        owned_.erase(it);
        c->owner_ = nullptr;
    }
}

} // namespace tk
