// The six tutorial steps. A host calls its step while that entry of `_USER->tutor` is 0. All but the first function
// wait for the player, so they belong in a task. Places are in scene coordinates.
#pragma once

#include "engine/displayObject.hpp"
#include "engine/service.hpp"

namespace vemdrel {

struct Tutorial {
    bool isRunning = false;
};

inline constinit Service<Tutorial> _TUTOR;

/// A step is on screen: its host ignores the back key.
inline bool isTutorRunning() { return _TUTOR->isRunning; }

/// Step 1, before the match scene is seen: builds the match against the instructor.
void setUpTutorMatch();

struct MatchSpot {
    /// Takes the coach marks, and is zoomed towards what they point at.
    Borrowed<Group> scene;
    Action showOpening, showSpeedLines, hideSpeedLines;
};

/// Step 1, before round 1. It ends with input unlocked; the results scene marks it done.
void tutorMatch(const MatchSpot& match);

struct TileSpot {
    Vec2 center;
    Vec2 size;
    /// Of the part that lights up under the finger.
    Vec2 faceSize = size;
    /// The tile's own action.
    Action onRelease;
};

struct RowSpot {
    /// Of the row's middle.
    double y = 0;
    Vec2 size;
};

/// Step 2. It leaves the input lock as it found it.
void tutorBank(const TileSpot& tile);
/// Step 3. Call it holding the input lock, and release that afterwards.
void tutorStageList(const RowSpot& firstRow);
/// Step 4. Call it holding the input lock, and release that afterwards. It ends with the tile's action, and counts as
/// running until step 5 is over.
void tutorTraining(const TileSpot& tile);
/// Step 5. Call it holding the input lock, which it releases.
void tutorSkillList(const RowSpot& firstRow);
/// Step 6. It leaves the player with 100 gold, and input unlocked whoever held the lock.
void tutorRewards(double goldLineY);

} // namespace vemdrel
