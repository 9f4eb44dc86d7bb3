// The town between two worlds: the healer heals and sells strong potions, the smith buys what the
// hero does not use and sells him better weapons, and the portal hall sends him on: to the next
// world, back to an earlier one while he is too weak for it, or to the bard with his flute.
#include "core/catalogue.h"
#include "playthrough/player.h"
#include "town/form3.h"

namespace play {

namespace {

bool isPotion(const QString& item) {
    return item == "lektvar" || item == "maxlektvar" || item == "ozivenilektvar";
}

// How much an item helps this hero: its bonus to the attack he fights with and to his defence,
// half its hit points.
int worth(const QString& item, bool magic) {
    const std::array<int, 4> b = core::ucinekVeci(item);
    return b[magic ? 1 : 0] + b[2] + b[3] / 2;
}

}  // namespace

bool Player::visitTown() {
    advance(kTownOpens);
    if (shown("Form9")) return false;
    Form3& t = screen<Form3>("Form3");
    checkRestored(Sheet::of(t));
    click(t.Command1);
    click(t.lblVylecit);
    click(t.lblOdchod2);
    click(t.Command2);
    trade();
    click(t.lblOdchod);
    std::array<int, 12> counts;
    for (int n = 1; n <= 12; ++n) counts[n - 1] = t.pocetVstupu(n).Caption().toInt();
    const int next = chooseWorld(counts, Sheet::of(t));
    click(t.Command1);
    buyPotions(next == 12 ? 0 : next == 4 || next == 9 ? 2 : 1);
    click(t.lblVylecit);
    click(t.lblOdchod2);
    saved_ = Sheet::of(t);  // the world entry saves the town as it stands
    click(t.portal(next));
    advance(kAdventureOpens);
    if (!shown("Form1")) throw Stuck("the portal of world " + std::to_string(next) + " did not open");
    world_ = next;
    journal << QString("enter world %1: %2").arg(next).arg(saved_.text());
    if (rows[next - 1].arrivalLevel == 0) rows[next - 1].arrivalLevel = saved_.num(saved_.uroven);
    return true;
}

// At the smith: the best weapon of the bag or of his list goes on, and everything the hero has no
// use for is sold, the quest items excepted while their quests are open.
void Player::trade() {
    Form3& t = screen<Form3>("Form3");
    const bool magic = options_.race == Race::Kouzelnik;
    const auto sellCarried = [&] {
        mouseUp(t.picProdavana, vb::vbLeftButton);
        click(t.lblProdej);
    };
    const auto equipSlot = [&](int slot) {
        mouseUp(t.Inventar(slot), vb::vbLeftButton);
        mouseUp(t.Inventar(10), vb::vbLeftButton);
        if (t.lblStav.Caption() == "prenos") sellCarried();
    };
    int best = -1;
    for (int i = 0; i < 10; ++i) {
        const QString item = t.Inventar(i).Tag();
        if (item != "nic" && !isPotion(item) && worth(item, magic) > worth(t.Zbran.Caption(), magic) &&
            (best < 0 || worth(item, magic) > worth(t.Inventar(best).Tag(), magic)))
            best = i;
    }
    if (best >= 0) equipSlot(best);
    for (int i = 0; i < 10; ++i) {
        const QString item = t.Inventar(i).Tag();
        const bool keep = item == "nic" || isPotion(item) || (item == QString::fromUtf8("Flétna") && quest_[0] != "Hotovo") ||
                          (item == "Runa" && quest_[1] != "Hotovo");
        if (keep) continue;
        mouseUp(t.Inventar(i), vb::vbLeftButton);
        sellCarried();
    }
    QString buy;
    for (int i = 0; i < t.cmbZbrane.ListCount(); ++i) {
        const QString item = t.cmbZbrane.List(i);
        const core::Vec* v = core::najdiVec(item);
        if (!v || v->CenaVeci > t.Konto.Caption().toInt()) continue;
        if (worth(item, magic) > worth(buy.isEmpty() ? t.Zbran.Caption() : buy, magic)) buy = item;
    }
    if (buy.isEmpty() || Sheet::of(t).freeSlots() == 0) return;
    if (!t.cmbZbrane.playerPick(buy)) throw Stuck("the smith does not list " + buy.toStdString());
    click(t.lblKoupit);
    for (int i = 0; i < 10; ++i)
        if (t.Inventar(i).Tag() == buy) return equipSlot(i);
}

// Strong potions into every slot but `keepFree`, as far as the gold goes; plain ones after them.
// Plain potions go back to the smith where a strong one can take their place, or the slot is needed.
void Player::buyPotions(int keepFree) {
    Form3& t = screen<Form3>("Form3");
    click(t.lblOdchod2);
    click(t.Command2);
    for (int i = 0; i < 10; ++i) {
        const int gold = t.Konto.Caption().toInt();
        if (t.Inventar(i).Tag() != "lektvar" || (gold + 75 < 300 && Sheet::of(t).freeSlots() >= keepFree)) continue;
        mouseUp(t.Inventar(i), vb::vbLeftButton);
        mouseUp(t.picProdavana, vb::vbLeftButton);
        click(t.lblProdej);
    }
    click(t.lblOdchod);
    click(t.Command1);
    for (vb::PictureBox* buy : {&t.KupMaxLektvar, &t.KupLektvar}) {
        const int price = buy == &t.KupMaxLektvar ? 300 : 100;
        while (Sheet::of(t).freeSlots() > keepFree && t.Konto.Caption().toInt() >= price) click(*buy);
    }
}

// The first world not yet completed, unless the bard waits for his flute or the hero is too weak
// for it; then the latest world that can still be entered again.
int Player::chooseWorld(const std::array<int, 12>& counts, const Sheet& hero) const {
    int next = 1;
    while (next < 12 && counts[next - 1] > 0) ++next;
    if (quest_[0] == "Ano" && hero.bag.contains(QString::fromUtf8("Flétna")) && counts[1] <= 1) return 2;
    Stats s = stats(hero);
    s.hp = s.maxHp;
    const WorldMap map = WorldMap::load(gameDir_, next);
    QSet<int> gone;
    for (const MapObject& o : map.objects)
        if (o.code == 1 && keysTaken_.contains(next)) gone << o.index;
    const bool weak = wayOut(map, gone, kStartCell, hero) > reserves(s, hero.bag) ||
                      rows[next - 1].deaths > rows[next - 1].completions + 1;
    if (!weak) return next;
    for (int w = next - 1; w >= 1; --w)
        if (counts[w - 1] == 1) return w;
    return next;
}

}  // namespace play
