// One visit of a world: the player walks from target to target (gold, potions, quest items,
// monsters it can beat, quest characters it has business with), then to the key and out through
// the gate, re-planning after everything that happens on the way.
#include "adventure/form1.h"
#include "playthrough/player.h"
#include "platform/runtime.h"

namespace play {

namespace {

constexpr int kStepMs = 150;       // a player's pace between two arrow keys
constexpr int kMostTargets = 400;  // targets in one visit before the player gives up
// Object codes the walk treats by name; questOf maps the three characters to quests 0, 1 and 2.
constexpr int kKey = 1, kGold = 2, kBard = 45, kDahak = 47, kDwarf = 62;
// Object indexes, not codes: while quest 2 is "Ano", actionable holds only once each of these
// present on the map is in `gone`.
constexpr int kHouseOccupiers[] = {0, 4, 6, 7, 8};

// Codes picked up only while the bag has a free slot, both when targets are chosen and when
// afterStep marks them gone.
bool isItem(int code) { return code == 3 || code == 26 || code == 46 || code == 63; }

int questOf(int code) { return code == kBard ? 0 : code == kDahak ? 1 : code == kDwarf ? 2 : -1; }

}  // namespace

// True for a quest character whose quest is still "Ne", which a yes click turns to "Ano". True
// also when the quest is "Ano" and the bag holds "Flétna" (quest 0) or "Runa" (quest 1), or, for
// quest 2, when every kHouseOccupiers index present on this map is gone. Every other state gives
// false.
bool Player::actionable(const WorldMap& map, const QSet<int>& gone, const MapObject& o, const Sheet& hero) const {
    const int q = questOf(o.code);
    if (q < 0) return false;
    if (quest_[q] == "Ne") return true;
    if (quest_[q] != "Ano") return false;
    if (q == 0) return hero.bag.contains(QString::fromUtf8("Flétna"));
    if (q == 1) return hero.bag.contains("Runa");
    for (int index : kHouseOccupiers)
        if (map.object(index) && !gone.contains(index)) return false;
    return true;
}

CellCosts Player::enterCosts(const WorldMap& map, const QSet<int>& gone, const Sheet& hero, bool keyTaken,
                             bool forced) const {
    const Stats s = stats(hero);
    const double budget = reserves(s, hero.bag);
    CellCosts costs{};
    for (const MapObject& o : map.objects) {
        // A cell already blocked stays blocked; otherwise the costs of several objects on one cell
        // add up.
        if (gone.contains(o.index) || costs[o.cell] < 0) continue;
        if (isMonster(o.code)) {
            const double loss = expectedLoss(o.code, s);
            // A monster costs 10 per expected hit point lost plus 5, so a loss of 3 adds 35;
            // unless forced, one whose loss exceeds the reserves blocks its cell.
            costs[o.cell] = !forced && loss > budget ? -1 : costs[o.cell] + 10 * loss + 5;
        } else if (questOf(o.code) >= 0 && !actionable(map, gone, o, hero)) {
            costs[o.cell] += 50;  // a talk that leads nowhere
        }
    }
    if (keyTaken)  // an open gate would end the visit
        for (int c = 0; c < kCells; ++c)
            if (map.gate(c)) costs[c] = -1;
    return costs;
}

// What the way out is likely to cost in hit points: to the key, then on to the nearest gate.
double Player::wayOut(const WorldMap& map, const QSet<int>& gone, int from, const Sheet& hero) const {
    // Forced, so no monster blocks and each counts in full, and with gates open so a leg can end
    // on one. A leg with no route costs 0. The sum is divided by 10, the weight enterCosts gives a
    // hit point, which also divides the steps and each monster's flat 5.
    const CellCosts costs = enterCosts(map, gone, hero, false, true);
    const auto leg = [&](int a, int b) { return findRoute(map, a, b, costs).cost; };
    double cost = 0;
    int at = from;
    for (const MapObject& o : map.objects)
        if (o.code == kKey && !gone.contains(o.index)) {
            cost += leg(at, o.cell);
            at = o.cell;
        }
    double toGate = -1;
    for (int c = 0; c < kCells; ++c)
        if (map.gate(c)) {
            const double l = leg(at, c);
            if (toGate < 0 || l < toGate) toGate = l;
        }
    return (cost + std::max(0.0, toGate)) / 10;
}

// The next cell to walk to; `forced` tells that it is the way out, whatever stands on it.
int Player::chooseTarget(const WorldMap& map, const QSet<int>& gone, int here, const Sheet& hero,
                         bool& forced) const {
    const Stats s = stats(hero);
    const bool keyTaken = keysTaken_.contains(world_);
    const double budget = reserves(s, hero.bag);
    // Hit points held back for the way out from here, added to each monster's own loss below.
    const double mustKeep = wayOut(map, gone, here, hero);
    const CellCosts walking = enterCosts(map, gone, hero, keyTaken, false);
    int best = -1;
    double bestCost = 0;
    for (const MapObject& o : map.objects) {
        if (gone.contains(o.index)) continue;
        // A quest item is wanted only while the bag holds "lektvar", which makeRoomFor drinks when
        // the bag is full.
        const bool wanted = o.code == kKey || o.code == kGold || (isItem(o.code) && hero.freeSlots() > 0) ||
                            (questItem(o.code) && hero.bag.contains("lektvar")) ||
                            (isMonster(o.code) && expectedLoss(o.code, s) + mustKeep <= budget) ||
                            actionable(map, gone, o, hero);
        if (!wanted) continue;
        // Returned without a route, because findRoute from a cell to itself gives an empty route
        // that would be skipped below.
        if (o.cell == here) {
            forced = false;
            return here;
        }
        const Route r = findRoute(map, here, o.cell, walking);
        if (r.cells.empty()) continue;
        // The fights on the way count against what the way out needs, as the target's own does.
        double onTheWay = 0;
        for (int c : r.cells)
            for (const MapObject& m : map.objects)
                if (m.cell == c && c != o.cell && !gone.contains(m.index)) onTheWay += expectedLoss(m.code, s);
        // Budget 20, mustKeep 8, target loss 5 and 9 on the way make 22, so the target is dropped;
        // a route with nothing on the way is judged by `wanted` alone.
        if (onTheWay > 0 && onTheWay + expectedLoss(o.code, s) + mustKeep > budget) continue;
        if (best < 0 || r.cost < bestCost) {
            best = o.cell;
            bestCost = r.cost;
        }
    }
    forced = false;
    if (best >= 0) return best;
    // Nothing is wanted, so the way out is taken, forced so monsters do not block it: first a
    // remaining key, then the gate reached most cheaply with every other gate blocked, or -1 when
    // none is reachable.
    forced = true;
    for (const MapObject& o : map.objects)
        if (o.code == kKey && !gone.contains(o.index)) return o.cell;
    const CellCosts leaving = enterCosts(map, gone, hero, true, true);
    int gate = -1;
    double gateCost = 0;
    for (int c = 0; c < kCells; ++c) {
        if (!map.gate(c)) continue;
        const Route r = findRoute(map, here, c, leaving);
        if (!r.cells.empty() && (gate < 0 || r.cost < gateCost)) {
            gate = c;
            gateCost = r.cost;
        }
    }
    return gate;
}

// The flute or the rune while its quest is open.
bool Player::questItem(int code) const {
    return (code == 46 && quest_[0] != "Hotovo") || (code == 63 && quest_[1] != "Hotovo");
}

// A full bag makes room for a quest item the hero is about to step on: a plain potion is drunk.
void Player::makeRoomFor(const WorldMap& map, const QSet<int>& gone, int cell) {
    // Only a quest item on `cell` makes the hero drink; any other item meets a full bag and stays
    // out of `gone`.
    const Form1& f = screen<Form1>("Form1");
    if (Sheet::of(f).freeSlots() > 0) return;
    for (const MapObject& o : map.objects)
        if (o.cell == cell && !gone.contains(o.index) && questItem(o.code)) {
            drink({"lektvar"});
            return;
        }
}

// Saves through the menu before a step whose summed expected loss on `cell` reaches
// hero.num(hero.zivoty): 12 against 12 saves, 11 does not. The sheet, `gone` and the quest states
// are kept as of that save for a visit continued from it; any other caption throws Stuck.
void Player::saveBeforeRisk(const WorldMap& map, const QSet<int>& gone, int cell) {
    Form1& f = screen<Form1>("Form1");
    const Sheet hero = Sheet::of(f);
    double risk = 0;
    for (const MapObject& o : map.objects)
        if (o.cell == cell && !gone.contains(o.index)) risk += expectedLoss(o.code, stats(hero));
    if (risk < hero.num(hero.zivoty)) return;
    click(f.UkazMenu);
    click(f.lblSave);
    if (f.lblHlavniInfo.Caption() != QString::fromUtf8("Hra úspěšně uložena!")) throw Stuck("the save was refused");
    saved_ = hero;
    savedGone_ = gone;
    std::copy(std::begin(quest_), std::end(quest_), savedQuest_);
}

Player::Outcome Player::playWorld() {
    const WorldMap map = WorldMap::load(gameDir_, world_);
    // A visit continued from a save in this world finds gone what that save had seen taken.
    QSet<int> gone = fromSave_ ? savedGone_ : QSet<int>();
    // A key already taken in this world, and the character of a finished quest 0, count as gone
    // whatever the save held.
    for (const MapObject& o : map.objects)
        if ((o.code == kKey && keysTaken_.contains(world_)) || (o.code == kBard && quest_[0] == "Hotovo"))
            gone << o.index;
    const Form1& start = screen<Form1>("Form1");
    int here = cellAt(start.Hrac.Left(), start.Hrac.Top());
    // Each pass walks toward one target; after kMostTargets passes the visit throws.
    for (int targets = 0; targets < kMostTargets; ++targets) {
        Form1& f = screen<Form1>("Form1");
        const Sheet hero = Sheet::of(f);
        bool forced = false;
        const int target = chooseTarget(map, gone, here, hero, forced);
        if (target < 0) throw Stuck("nowhere to go in world " + std::to_string(world_));
        if (target == here) {
            // Standing on the character already: any key other than an arrow meets him again.
            key(f, 32);
            advance(kStepMs);
            const Outcome o = afterStep(map, gone, here, hero.freeSlots());
            if (o != Outcome::Walking) return o;
            continue;
        }
        const bool keyTaken = keysTaken_.contains(world_);
        // Gates are blocked once the key is taken or when the target is a gate, so only the target
        // gate may be entered; `forced` lets a way out pass monsters.
        const Route route = findRoute(map, here, target, enterCosts(map, gone, hero, keyTaken || map.gate(target), forced));
        if (route.cells.empty()) throw Stuck("no way to the target in world " + std::to_string(world_));
        for (int cell : route.cells) {
            makeRoomFor(map, gone, cell);
            saveBeforeRisk(map, gone, cell);
            Form1& now = screen<Form1>("Form1");
            const Sheet before = Sheet::of(now);
            // The sheet before a step into a gate with the key taken; a world's `leaving` is kept
            // only from its first completion.
            if (map.gate(cell) && keyTaken) {
                if (rows[world_ - 1].completions == 0) rows[world_ - 1].leaving = before;
                if (world_ == 12) atLastGate = before;
            }
            key(now, arrowKey(here, cell));
            advance(kStepMs);
            const Outcome o = afterStep(map, gone, cell, before.freeSlots());
            if (o == Outcome::Left) {
                ++rows[world_ - 1].completions;
                std::copy(std::begin(quest_), std::end(quest_), savedQuest_);  // the gate saved them
            }
            if (o != Outcome::Walking) return o;
            Form1& after = screen<Form1>("Form1");
            here = cellAt(after.Hrac.Left(), after.Hrac.Top());
            // The hero must stand on the cell the arrow aimed at.
            if (here != cell) throw Stuck("the hero did not step where the map lets him");
            if (Sheet::of(after) != before) break;  // something happened: plan afresh
        }
    }
    throw Stuck("world " + std::to_string(world_) + " never ends");
}

// Form3 shown means the world was left. Otherwise fights, briefings and level-ups are worked
// through until none is up, for at most 100 turns, and a lost fight returns Died. Then the step's
// cell loses what it consumed: the key (also added to keysTaken_), gold, items while slots were
// free before the step, and monsters only after a fight.
Player::Outcome Player::afterStep(const WorldMap& map, QSet<int>& gone, int cell, int freeBefore) {
    if (shown("Form3")) return Outcome::Left;
    bool fought = false;
    for (int guard = 0; guard < 100; ++guard) {
        Form1& f = screen<Form1>("Form1");
        if (f.Arena.Visible()) {
            ++rows[world_ - 1].fights;
            if (!fight()) return Outcome::Died;
            fought = true;
            advance(1000);  // the level-up check follows within a second
            continue;
        }
        if (f.Briefing1.Visible() || f.Briefing2.Visible() || f.Briefing3.Visible()) {
            dialogue(gone, map, cell);
            continue;
        }
        if (f.DalsiLevel.Visible()) {
            spendPoints();
            continue;
        }
        break;
    }
    for (const MapObject& o : map.objects) {
        if (o.cell != cell || gone.contains(o.index)) continue;
        if (o.code == kKey) {
            keysTaken_ << world_;
            gone << o.index;
        } else if (o.code == kGold) {
            gone << o.index;
        } else if (isItem(o.code) && freeBefore > 0) {
            // One slot per item: with one free slot and two items on the cell, only the first
            // listed goes.
            --freeBefore;
            gone << o.index;
        } else if (isMonster(o.code) && fought) {
            gone << o.index;
        }
    }
    return Outcome::Walking;
}

// Handles only the first visible briefing; afterStep calls again for another. A visible yes is
// clicked, turning "Ne" into "Ano"; when the line then starts with that character's thanks text,
// the quest becomes "Hotovo" and the character on `cell` is gone. A visible answer is then
// clicked, and a frame that stays open throws Stuck.
void Player::dialogue(QSet<int>& gone, const WorldMap& map, int cell) {
    Form1& f = screen<Form1>("Form1");
    struct Talk {
        vb::Frame& frame;
        vb::PictureBox &yes, &answer;
        vb::Label& line;
        int quest;
        const char* thanks;
    };
    const Talk talks[] = {{f.Briefing1, f.BardAno, f.BardOdpoved, f.Kecy1, 0, "Děkuji Ti mnohokrát!"},
                          {f.Briefing2, f.DahakAno, f.DahakOdpoved, f.Kecy2, 1, "Aaah, dáme se do práce!"},
                          {f.Briefing3, f.ManikAno, f.ManikOdpoved, f.Kecy3, 2, "Velice ti děkuji."}};
    for (const Talk& t : talks) {
        if (!t.frame.Visible()) continue;
        if (t.yes.effectivelyVisible()) {
            // Read before the click, so only a quest that was "Ne" before it is marked taken; the
            // thanks check below can still finish it in the same click.
            const bool taking = quest_[t.quest] == "Ne";
            click(t.yes);
            if (taking) quest_[t.quest] = "Ano";
            if (t.line.Caption().startsWith(QString::fromUtf8(t.thanks))) {
                quest_[t.quest] = "Hotovo";
                for (const MapObject& o : map.objects)
                    if (o.cell == cell && questOf(o.code) == t.quest) gone << o.index;
            }
        }
        if (t.frame.Visible() && t.answer.effectivelyVisible()) click(t.answer);
        if (t.frame.Visible()) throw Stuck("a dialogue that does not close");
        return;
    }
}

}  // namespace play
