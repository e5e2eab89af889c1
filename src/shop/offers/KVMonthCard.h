#pragma once
// The month card on the town's start: the expiry check, the subscriber state and the
// daily subscriber reward. Only the 31-day expiry ends a card; a failed restore never does.
class ZNHomeScene;

namespace KVMonthCard {
// Ends a card 31 days after its purchase day, checked at most every two days; then
// refreshUserSubscribeState.
void checkUserSubscribeState(ZNHomeScene* home);
// Applies the state (badge, third battle speed, gold rate) and, once a day while
// subscribed, grants the daily reward.
void refreshUserSubscribeState(ZNHomeScene* home);
}  // namespace KVMonthCard
