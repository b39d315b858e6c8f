/*
 * Ties the name of a kind to its rule of movement and its test for winning, in tables built at
 * compile time. Small helpers put the tests together from goals and quotas. `findKind` looks a
 * name up, with the early table before the common one, and `playersOf` reads from the rule which
 * types the player steers.
 */
#include "rules/kinds.h"

#include <algorithm>
#include <span>

namespace vorpla {
namespace {

// The target is a code from the level file, the piece a type that stands there now. So `on(3, 2)`
// means a 2 on a cell that the file marks with 3.
constexpr Goal on(CellCode target, CellType piece) {
    return {{target}, {piece}};
}

constexpr Quota exactly(int cells) {
    return {.cells = cells};
}

constexpr Quota onePer(TypeSet codes) {
    return {.perCode = codes};
}

constexpr Quota atLeastOne{.cells = 1, .orMore = true};

constexpr WinTest noneLeft(CellType type) {
    // The goal takes cells of whatever code, since what counts is what stands there now and not
    // what the file put there.
    return {exactly(0), {Goal{TypeSet::any(), {type}}}};
}

// `enters` follows from the movers: void, floor and types 3 to 8, so neither mover may enter the
// other's cell.
constexpr StepAll twoMovers{{1, 2}};
// Boxes may enter floor and type 3 alone. `pusherEnters` is not set here and keeps its default,
// everything passable but type 2.
constexpr Push chainPush{.reach = Push::lineOfBoxes, .boxEnters = {0, 3}};
// One box is enough, however many targets the level has. `everyTargetCovered` is the stricter
// test.
constexpr WinTest boxOnATarget{atLeastOne, {on(3, 2)}};
constexpr WinTest playerOnATarget{atLeastOne, {on(3, 1)}};
constexpr WinTest everyTargetCovered{onePer({3}), {on(3, 2)}};

// clang-format off
constexpr auto kinds = std::to_array<Kind>({
    {"moveOneToTarget",  StepAll{{1}},          {atLeastOne, {on(2, 1)}}},
    {"move2InPlace",     twoMovers,             {exactly(2), {on(3, 1), on(4, 2)}}},
    {"move2IdemInPlace", twoMovers,             {exactly(2), {Goal{{3, 4}, {1, 2}}}}},
    {"moveAll1Inplace",  twoMovers,             {onePer({1}), {on(3, 1)}}},
    {"moveAll14Inplace", StepAll{{1, 2, 4}},    {onePer({1, 4}), {on(3, 1), on(5, 4)}}},
    {"move3InPlace",     StepAll{{1, 2, 3}},    {exactly(3), {on(4, 1), on(5, 2), on(6, 3)}}},
    {"move4InPlace",     StepAll{{1, 2, 3, 4}}, {exactly(4), {on(5, 1), on(6, 2), on(7, 3), on(8, 4)}}},

    {"sokoban",                Push{},                                                  boxOnATarget},
    {"moveOneToTargetSokoban", chainPush,                                               playerOnATarget},
    {"multipush",              Push{.boxEnters = {-1, 0, 3}, .pusherEnters = {-1, 0}},  boxOnATarget},
    {"sokobanspecific",        Push{.pusher = 5, .boxes = {1, 2}},                      {exactly(2), {on(3, 1), on(4, 2)}}},

    {"coverTargets",        chainPush,                                                  everyTargetCovered},
    {"coverTargetsNoPass",  Push{.reach = Push::lineOfBoxes, .boxEnters = {0, 3},
                                 .pusherEnters = {-1, 0, 1}},                           everyTargetCovered},
    {"coverTargetsNoMulti", Push{.boxEnters = {0, 3}},                                  everyTargetCovered},
    {"coverTargetsMagnet",  Pull{},                                                     everyTargetCovered},

    {"trample",    Trample{}, noneLeft(Trample::fresh)},
    {"tramplekak", Trample{}, noneLeft(Trample::fresh)},

    {"dotsnake",       TrailWalker{{0, 2}, {}, 3},                        noneLeft(2)},
    {"sluggySokoban1", TrailWalker{TypeSet::below(8), {2}, 8},            {exactly(1), {on(4, 2)}}},
    {"sluggySokoban",  TrailWalker{TypeSet::below(8), {2, 3}, 8},         {exactly(2), {on(4, 2), on(5, 3)}}},
    {"sluggySokoban3", TrailWalker{TypeSet::below(8), {2, 3, 4}, 8},      {exactly(3), {on(5, 2), on(6, 3), on(7, 4)}}},
    {"sluggySokoban4", TrailWalker{TypeSet::below(10), {2, 3, 4, 5}, 10}, {exactly(4), {on(6, 2), on(7, 3), on(8, 4), on(9, 5)}}},

    {"schaats",     SkateCollect{}, noneLeft(SkateCollect::pickup)},
    {"schaatsnew",  SkateCollect{}, noneLeft(SkateCollect::pickup)},
    {"schaatsnew2", SkateCollect{}, noneLeft(SkateCollect::pickup)},
    {"schaatsnew3", SkateCollect{}, noneLeft(SkateCollect::pickup)},
    {"schaatsVol",  SkateFill{},    noneLeft(floorCell)},
    {"schaatsVol2", SkateFill{},    noneLeft(2)},

    {"snake", Snake{}, noneLeft(Snake::apple)},
});

/// The early edition judges two kinds in its own way.
constexpr auto earlyKinds = std::to_array<Kind>({
    {"coverTargets",    chainPush, {exactly(3), {on(3, 2)}}},
    {"moveAll1Inplace", twoMovers, playerOnATarget},
});
// clang-format on

const Kind* findIn(std::span<const Kind> table, std::string_view name) {
    const auto found = std::ranges::find(table, name, &Kind::name);
    // The pointer leads into a table that lasts as long as the program, so nobody has to free it.
    return found == table.end() ? nullptr : &*found;
}

}  // namespace

const Kind* findKind(std::string_view name, Edition edition) {
    // In the early edition `moveAll1Inplace` comes from the early table and asks for one player on
    // a target. `sokoban` is not in that table, so both editions share its entry. A name found in
    // neither gives null, which the caller must check for.
    const Kind* early = edition == Edition::early ? findIn(earlyKinds, name) : nullptr;
    return early != nullptr ? early : findIn(kinds, name);
}

TypeSet playersOf(const Kind& kind) {
    // `move3InPlace` gives {1, 2, 3}, and `sokobanspecific` gives {5} because its pusher is not
    // type 1. The remaining rules fall through to type 1, so a new rule with another player needs
    // a branch of its own here.
    if (const auto* rule = std::get_if<StepAll>(&kind.rule)) return rule->movers;
    if (const auto* rule = std::get_if<Push>(&kind.rule)) return {rule->pusher};
    return {playerCell};
}

}  // namespace vorpla
