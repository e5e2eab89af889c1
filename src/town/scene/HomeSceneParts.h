#pragma once
// The castle town's scene "HomeScene", built part by part: each part of the town adds
// its own builder file and one line in buildHomeScene (HomeSceneBuild.cpp).
#include "platform/ui/builder.h"

class ZNHomeScene;

struct HomeSceneParts {
    platform::Engine& engine;
    platform::ui::Node canvas; // "HomeCanvas"
    ZNHomeScene& home;         // on the object "HomeScene"
    platform::ui::Node ground; // the scrolling town map's ground, "HomeCanvas/Map/Content/Ground"
};

void buildHomeScene(platform::Engine& engine);

void buildHomeMap(HomeSceneParts& parts);
void buildHomeScenery(HomeSceneParts& parts);
void buildHomeBanner(HomeSceneParts& parts);
void buildHomeInfo(HomeSceneParts& parts);
void buildHomeVideoButtons(HomeSceneParts& parts);
void buildHomeTopBar(HomeSceneParts& parts);
void buildHomeBadges(HomeSceneParts& parts);
void buildSharePanel(HomeSceneParts& parts);
void buildRebirthWidgets(HomeSceneParts& parts);
void buildRebirthPanels(HomeSceneParts& parts);
void buildElfStore(HomeSceneParts& parts);
void buildHomeButtons(HomeSceneParts& parts);
void buildHomePanels(HomeSceneParts& parts);
void buildLevelSelect(HomeSceneParts& parts);
void linkHomeBadges(HomeSceneParts& parts);
void buildDecorationPanel(HomeSceneParts& parts);
void buildDispatchPanels(HomeSceneParts& parts);
// After the badges: the panels that renew them.
void buildSignUpPanel(HomeSceneParts& parts);
void buildFieldPanel(HomeSceneParts& parts);
void buildActivityPanel(HomeSceneParts& parts);
void buildOldGodPanel(HomeSceneParts& parts);
void buildShadowHall(HomeSceneParts& parts);
void buildFightingTavern(HomeSceneParts& parts);
void buildDimensionBoss(HomeSceneParts& parts);
void buildJobsPanel(HomeSceneParts& parts);
void buildAchievementPanel(HomeSceneParts& parts);
void buildTargetPanel(HomeSceneParts& parts);
void buildCongressPanel(HomeSceneParts& parts);
void buildMainTarget(HomeSceneParts& parts);
// After the badges: the goals' links to the top bar, the badges and the working panels.
void linkTownGoals(HomeSceneParts& parts);
void bindTownGoals(platform::Engine& engine);
// After every part that puts something on the town: the map, the columns and the bands.
void layoutTownMap(HomeSceneParts& parts);
// Last: the tutorial links to the objects of every other part.
void buildTutorial(HomeSceneParts& parts);
void bindTownTutorials(platform::Engine& engine);
