#pragma once
// A player made of taps: it walks the first-run steps into the town, hires and seats a
// team, and plays the furthest open level on auto battle, run after run, through the
// real screens. It only taps objects by path, presses back and steps the clock; game
// state is read, never written. One line per level goes to the log.
#include "foundations/Number.h"
#include "support/play_world.h"

#include <deque>
#include <string>
#include <vector>

class ScriptedPlayer {
  public:
    struct Level {
        int level = 0;
        bool won = false;
        double gameSeconds = 0; // the time played when the level ended (the unscaled clock)
        std::string coins;
        int gems = 0;
        std::string fightForce; // the seated team's total
    };

    // The player follows the town's lessons and meets its milestones of progress (the
    // talk that opens the first rebirth), whatever the world's options say.
    explicit ScriptedPlayer(PlayWorld& world);

    // From an empty data folder to the town, through the logo, the openings, the name
    // and the story pages, and the town's first lessons: the first knight hired, the
    // first run, the first building raised and the targets shown.
    void firstRun(const std::string& kingdom = "Evergard");
    // From the logo of a saved game through the title's start button into the town;
    // fails if the game starts over.
    void enterTown();
    // One visit to the town between runs: take the rewards that are ready, hire the
    // strongest candidates the guild has room and coins for, open the seats that can be
    // paid and seat the strongest team, train, let every knight take the strongest items
    // of the bag, collect and raise the jobs, tend the mines, and spend on the buildings
    // what the next seat's price leaves over.
    void townTurn();
    // One run: the furthest open block of the level select, auto battle at the fastest
    // unlocked speed, chests taken, until the result panel sends the player home.
    void playRun();
    // Runs until `level` has been passed, `maxRuns` runs are over or `maxLevels` levels
    // have been played (won or lost).
    void playUntil(int level, int maxRuns, size_t maxLevels = size_t(-1));
    // When the rebirth door is open (in the first dimension after the level-100 talk, read
    // to its end here): through the rebirth panel, its default offer taken, and the story
    // back into the town of the next dimension. True when the kingdom was reborn.
    bool rebirthIfOpen();
    int rebirths() const { return rebirths_; }

    const std::vector<Level>& levels() const { return levels_; }
    int hires() const { return hires_; } // knights hired at the tavern
    // The level log, one "level,won|lost,seconds,coins,gems,force" line per level.
    std::string logCsv() const;

    // A tap that fails with the path and the objects around it instead of a bare miss.
    void tap(const std::string& path);

  private:
    void step(float seconds);
    void note(const std::string& line);
    [[noreturn]] void stalled(const std::string& why);
    void record(int level, bool won);
    void dismissFirstResultAlert();
    void openLevelSelect();
    void syncWallClock();
    void hire();
    std::vector<int> candidatesByStrength();
    void seatTeam();
    void equipTeam();
    void train();
    bool pickKnight(int hash);
    bool alertUp();
    void confirmAlerts();
    void upgradeTown(const Number& reserve);
    Number teamReserve() const;
    Number spareHireReserve() const;
    // Town duties of scripted_player_claims.cpp.
    void claimAchievements();
    void claimTargets();
    void tendJobs(const Number& reserve);
    void tendMines(const Number& reserve);
    void tapThroughDialogue();
    void openLeague();
    void closeLeague();
    void closeWithBack(const std::string& panel);
    void startFurthestLevel();
    void autoAtFastestSpeed();
    void tapEnemyIfAsked();
    void readDialogues();
    bool lessonUp();
    void followLessons();
    void playStartedRun();
    void tendCongress();
    void forgeForTargets();
    void readStory();
    void closeArrivalPanels();

    PlayWorld& w_;
    std::vector<Level> levels_;
    int hires_ = 0;
    int rebirths_ = 0;
    double clockSynced_ = 0; // the real seconds already passed on to the device clock
    std::deque<std::string> recent_; // the last twenty log lines, for a stall report
};
