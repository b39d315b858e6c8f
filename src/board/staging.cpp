/*
 * Holds a fixed table that says how each kind of level is shown, and looks up a row by the kind's
 * name. BoardView uses a row in three places: the lifted sets when it draws the board, the picture
 * names when a move makes or changes an object, and the success block after the win. In
 * sokobanspecific, for example, types 1 and 2 are raised and then 5 over them; after the win 3 and
 * 4 are taken off, and 1 and 2 turn into the success picture. A kind whose moves report made or
 * retyped objects needs its pictures named here, since BoardView passes the names straight to the
 * library.
 */
#include "board/staging.h"

#include <algorithm>

namespace vorpla {
namespace {

// Lets a row name one set or two. A set left out is empty and raises nothing, so lift({}) keeps
// the pictures in the order of their ids.
constexpr std::array<TypeSet, 2> lift(TypeSet first, TypeSet second = {}) {
    return {first, second};
}

// clang-format off
constexpr auto stagings = std::to_array<Staging>({
    // kind                    lifted                  removed, celebrating           made, reverted
    {"moveOneToTarget",        lift({}),               {{2},          {1}}},
    {"move2InPlace",           lift({1, 2}),           {{3, 4},       {1, 2}}},
    {"move2IdemInPlace",       lift({1, 2}),           {{3, 4},       {1, 2}}},
    {"moveAll1Inplace",        lift({1, 2}),           {{3},          {1}}},
    {"moveAll14Inplace",       lift({1, 2, 4}),        {{3, 5},       {1, 4}}},
    {"move3InPlace",           lift({1, 2, 3}),        {{4, 5, 6},    {1, 2, 3}}},
    {"move4InPlace",           lift({1, 2, 3, 4}),     {{5, 6, 7, 8}, {1, 2, 3, 4}}},

    {"sokoban",                lift({1, 2}),           {{3},          {2}}},
    {"moveOneToTargetSokoban", lift({1, 2}),           {{3},          {1}}},
    {"multipush",              lift({1, 2}),           {{3},          {2}}},
    {"sokobanspecific",        lift({1, 2}, {5}),      {{3, 4},       {1, 2}}},

    {"coverTargets",           lift({1, 2}),           {{3},          {2}}},
    {"coverTargetsNoPass",     lift({1, 2}),           {{},           {1}}},
    {"coverTargetsNoMulti",    lift({1, 2}),           {{3},          {2}}},
    {"coverTargetsMagnet",     lift({1, 2}),           {{},           {10}}},

    {"trample",                lift({}),               {{},           {}, true},      "spr_druppels", "spr_fire"},
    {"tramplekak",             lift({}),               {{},           {3}, true},     "spr_bloempje", "spr_kakje"},

    {"dotsnake",               lift({1}),              {{2},          {1}},           "spr_blank"},
    {"sluggySokoban1",         lift({1, 2, 3}),        {{},           {1}},           "spr_blank"},
    {"sluggySokoban",          lift({1, 2, 3}),        {{},           {1}},           "spr_blank"},
    {"sluggySokoban3",         lift({1, 2, 3, 4}),     {{},           {1}},           "spr_blank"},
    {"sluggySokoban4",         lift({1, 2, 3, 4, 5}),  {{},           {1}},           "spr_blank"},

    {"schaats",                lift({}),               {{},           {1}},           "spr_black"},
    {"schaatsnew",             lift({}),               {{},           {1}},           "spr_black2"},
    {"schaatsnew2",            lift({}),               {{},           {1}},           "spr_black2"},
    {"schaatsnew3",            lift({}),               {{},           {1}},           "spr_black2"},
    {"schaatsVol",             lift({}),               {{},           {10}},          "spr_smilynobril"},
    {"schaatsVol2",            lift({1}),              {{},           {1}},           "spr_black6"},

    {"snake",                  lift({}),               {{},           {1}},           "spr_snakelijf"},
});
// clang-format on

}  // namespace

// Compares names exactly and takes the first match. The result refers into the constant table,
// which lasts as long as the program, so BoardView can keep the reference without a copy.
const Staging& stagingOf(const Kind& kind) {
    const auto* found = std::ranges::find(stagings, kind.name, &Staging::kind);
    // A new kind therefore needs a row before a board of it can be built: BoardView asks for the
    // staging in its constructor, so a missing row shows up there and not in the middle of play.
    if (found == stagings.end()) throw std::logic_error("no staging for " + std::string(kind.name));
    return *found;
}

}  // namespace vorpla
