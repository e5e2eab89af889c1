// The cross-promotion dialog: the store link of the other game, and the clock held while shown.
#include "platform/engine/engine.h"
#include "platform/ui/builder.h"
#include "shell/popouts/QFCrossPromoPanel.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

TEST(CrossPromo, ConfirmOpensTheMarketLinkAndCloseHidesWithTheClockBack) {
    PlayWorld w;
    auto canvas = platform::ui::canvas(w.engine(), "PromoCanvas", 900);
    QFCrossPromoPanel& panel = QFCrossPromoPanel::build(canvas.object());
    w.advance(0.1f);
    EXPECT_EQ(QFCrossPromoPanel::instance(w.engine()).get(), &panel);
    panel.Show();
    // The panel sets the time scale to 0, yet this second still passes for it, so the window has
    // time to become ready for the tap on the confirm button.
    w.advance(1);
    EXPECT_EQ(w.engine().time().timeScale(), 0) << "shown with the game paused";
    w.tap("PromoCanvas/CrossPromo/Window/ConfirmButton");
    // An ASSERT, because the next check indexes the list and must not run on an empty one.
    ASSERT_EQ(w.fakes().device->openedUrls().size(), 1u);
    // rfind from position 0 can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(w.fakes().device->openedUrls()[0].rfind("market://", 0), 0u);
    w.tap("PromoCanvas/CrossPromo/Window/CloseButton");
    w.advance(1);
    EXPECT_FALSE(panel.isShow());
    EXPECT_EQ(w.engine().time().timeScale(), 1);
}
