// The jobs panel of the town: the cross-dimension tip, one row per job ("JobsPanel/Jobs/
// Content/Job1" to "Job6") with its texts, bar, lock and the upgrade and collect
// buttons, the coin pictures of the collect flight and the close button.
#include "platform/engine/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"
#include "shell/badges/KVRedDots.h"
#include "shell/game/ZNGameManager.h"
#include "town/scene/HomeBuildHelpers.h"
#include "town/scene/HomeSceneParts.h"
#include "town/buildings/KVJobsPanel.h"
#include "town/buildings/KVSingleJob.h"

namespace ui = platform::ui;
using homebuild::label;
using homebuild::tapOn;
using platform::Color;
using platform::TextAnchor;

namespace {
// Number of coin pictures made for a job's collect flight.
constexpr int kCoins = 6;

// Builds one job row and links it both ways: the job knows its panel, and the panel keeps the job
// in its slot. Texts that depend on the job's state start empty here.
void buildJob(ui::Node content, KVJobsPanel& panel, int i) {
    ui::Node row = ui::panel(content, "Job" + std::to_string(i + 1), {1040, 250}, Color::rgba8(40, 50, 70, 220));
    auto& job = row.add<KVSingleJob>();
    // The job number counts from 0 while object names and pictures count from 1, so i = 0 gives
    // Job1 and the picture job1 with jobsType 0.
    job.jobsType = i;
    job.jobsPanel = panel;
    job.bgImage = row.child("Background").size(200, 200).at(-400, 0).image("Sprites/Jobs/job" + std::to_string(i + 1));
    job.titleText = label(row, "TitleText", "", -270, 85, 38, TextAnchor::MiddleLeft, {420, 60});
    job.lvText = label(row, "LevelText", "", 170, 85, 32, TextAnchor::MiddleLeft, {240, 60});
    job.perTimeText = label(row, "PerTimeText", "", -270, 30, 30, TextAnchor::MiddleLeft, {420, 50});
    job.capacityText = label(row, "CapacityText", "", -270, -25, 30, TextAnchor::MiddleLeft, {560, 50});
    ui::Node back = row.child("ProgressBack").size(460, 26).at(-40, -80);
    back.image({}, Color::rgba8(20, 20, 30));
    // Anchored and pivoted at the left edge, so that a change of the x scale or width keeps the
    // left end in place and moves the right one.
    ui::Node fill = back.child("Progress").anchor(0, 0.5f).pivot(0, 0.5f).size(460, 26);
    fill.image({}, Color::rgba8(240, 200, 60));
    job.progressBarFg = fill.object();
    job.remainTimeText = label(row, "RemainTimeText", "", -40, -80, 26, TextAnchor::MiddleCenter, {460, 40});
    ui::Node lock = row.child("LockImg").size(120, 140).at(-400, 0);
    lock.image("Sprites/Home/lock");
    // The lock is held in a list, so it is appended, whereas the single pictures of the row are
    // assigned.
    job.lockImgs.emplace_back(lock.object());
    // This text is fixed at build time, so the job keeps the object rather than the text
    // component.
    job.unlockHint = label(row, "UnlockHint", ZNGameManager::T("NOT_BUILD_YET"), 150, -80, 28, TextAnchor::MiddleCenter,
                           {240, 40}).gameObject();
    // The empty caption leaves room for the price label, which is a child of the button and moves
    // with it.
    auto& upgrade = ui::button(row, "UpgradeButton", "", tapOn(job, &KVSingleJob::upgradeBtnTapped), {240, 90});
    ui::Node(upgrade.gameObject()).at(400, 50);
    job.priceText = label(ui::Node(upgrade.gameObject()), "PriceText", "", 0, 0, 30, TextAnchor::MiddleCenter, {220, 60});
    ui::Node sign = ui::Node(upgrade.gameObject()).child("UpgradeSign").size(40, 40).anchor(0, 1).at(20, -20);
    sign.image("Sprites/Jobs/upgrade_sign");
    job.upgradeSign = sign.object();
    // Starts without a sprite and with alpha 0, at the place and size of the job picture, so
    // nothing shows until an upgrade plays on it.
    job.upgradeImage = row.child("UpgradeEffect").size(200, 200).at(-400, 0).image({}, Color::rgba8(255, 255, 255, 0));
    auto& collect = ui::button(row, "CollectButton", ZNGameManager::T("GotRewards"),
                               tapOn(job, &KVSingleJob::collectBtnTapped), {240, 90});
    ui::Node(collect.gameObject()).at(400, -60);
    // The dot is a child of the collect button and sits in its top right corner, so it follows the
    // button if that is moved or hidden.
    ui::Node dot = ui::Node(collect.gameObject()).child("RedDot").size(40, 40).anchor(1, 1).at(-10, -10);
    dot.image("Sprites/Home/red_dot");
    dot.active(false);
    // The badge component lives on the very object it shows and hides. It gets the row's object to
    // find the job, and the job gets the badge in return.
    auto& badge = dot.add<KVRedDotSingleJob>();
    badge.redDot = dot.object();
    badge.job = row.object();
    job.redDot = badge;
    ui::Node source = row.child("FreeCoin").size(80, 80).at(400, -60);
    // The coin lies exactly on the collect button and is created after it; without this it could
    // take the button's taps while visible.
    source.image("Sprites/Home/icon_coin").raycastTarget = false;
    source.active(false);
    job.freeCoin = source.object();
    // The flight's coins wait hidden at (400, -60), the same spot as the collect button, so they
    // seem to come out of it. Moving the button means moving these and FreeCoin too.
    for (int c = 0; c < kCoins; ++c) {
        ui::Node coin = row.child("Coin" + std::to_string(c)).size(60, 60).at(400, -60);
        auto& img = coin.image("Sprites/Home/icon_coin");
        img.raycastTarget = false;
        coin.active(false);
        job.coinImgs.emplace_back(img);
    }
    // The slot equals jobsType, so panel.jobs must have room for kJobs entries.
    panel.jobs[size_t(i)] = job;
}
} // namespace

// Builds the panel once and leaves it hidden. The list has to exist before the rows, which are
// made inside its content object.
void buildJobsPanel(HomeSceneParts& p) {
    ui::Node root = ui::panel(p.canvas, "JobsPanel", {1150, 1960});
    root.at(0, -60);
    auto& panel = root.add<KVJobsPanel>();
    label(root, "Title", ZNGameManager::T("Jobs"), 0, 920, 52, TextAnchor::MiddleCenter);
    panel.CrossInfo = label(root, "CrossInfo", "", -80, 830, 28, TextAnchor::MiddleLeft, {700, 50});
    // Made without a tap handler; the panel receives the object and the tip text beside it.
    auto& cross = ui::button(root, "CrossInfoButton", ZNGameManager::T("cross_tool"), {}, {220, 70});
    ui::Node(cross.gameObject()).at(400, 830);
    panel.CrossInfoButton = cross.gameObject();
    auto& list = ui::scrollList(root, "Jobs", {1080, 1600}, true, 12);
    ui::Node(list.gameObject()).at(0, -60);
    panel.scrollView = list;
    // The index passed here becomes the job's type, its slot in the panel and, plus one, its name.
    for (int i = 0; i < KVSingleJob::kJobs; ++i) buildJob(ui::Node(*list.content), panel, i);
    // Where collected coins fly: the coin count of the top bar, seen from the rows.
    panel.goldTarget = root.child("GoldTarget").size(10, 10).anchor(0.5f, 1).at(-420, 60).object();
    ui::Node(ui::button(root, "CloseButton", "X", tapOn(panel, &KVJobsPanel::closeBtnTapped), {110, 110})
                 .gameObject()).anchor(1, 1).at(-70, -50);  // above the cross-dimension button
    // Deactivated only after the rows are linked, so the panel starts out closed.
    root.active(false);
}
