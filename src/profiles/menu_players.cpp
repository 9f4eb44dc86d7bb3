// The main menu's player operations: create and play a new hero, continue and delete a saved one.
#include <QDir>

#include "frontend/form2.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "profiles/checked_save.h"
#include "profiles/handover.h"
#include "profiles/player_save.h"
#include "profiles/record.h"
#include "profiles/savefolder.h"
#include "town/form3.h"

namespace {

// The hero as the wizard has built it, as a new save folder holds it.
profiles::PostavaSav newCharacter(const Form2& menu) {
    profiles::PostavaSav p;
    p.JmenoHrace = menu.txtJmeno.Text();
    p.UtokMecem = menu.lblMec.Caption();
    p.UtokMagie = menu.lblMagie.Caption();
    p.Obrana = menu.lblObrana.Caption();
    p.Zivoty = menu.lblZivoty.Caption();
    p.MaxZivoty = menu.lblZivoty.Caption();
    p.Penize = menu.lblPenize.Caption();
    p.Inventar = {"lektvar", "lektvar", "lektvar", "nic", "nic", "nic", "nic", "nic", "nic", "nic"};
    p.Uroven = "1";
    p.Skusenosti = "0";
    p.Potreba = "1000";
    p.Level = "Svet1";
    return p;
}

// The player learns which folder or file refused the write, as this system names it.
QString cannotWrite(const QString& gamePath) {
    return QString::fromUtf8("Hráče nelze vytvořit: do „%1“ nelze zapisovat. Zkontrolujte, zda složka Save "
                             "existuje a lze do ní zapisovat.")
        .arg(QDir::toNativeSeparators(vb::resolvePath(gamePath)));
}

}  // namespace

void Form2::lblVytvor_Click() {
    lblVytvor.setVisible(false);
    try {
        // The folder and its first files come into being together: a stop at any point leaves no
        // hero without his race and item, listed and impossible to continue, with his name taken.
        profiles::createSaveFolder(txtJmeno.Text(), newCharacter(*this),
                                   {{"Obtiznost", lblObtiznost.Caption()},
                                    {"Vec", Zbran.Caption()},
                                    {"Rasa", TypPostavy.Caption()},
                                    {"Krize", "10"}});
        lblHrat.setVisible(true);
        lblPribeh.setVisible(true);
    } catch (const vb::RuntimeError& e) {
        // The wizard starts again from its first step.
        vb::MsgBox(e.number() == vb::errFileExists ? QString::fromUtf8("Hráč s tím to jménem již existuje.")
                                                   : cannotWrite(e.detail()));
        lblZrusit_Click();
        lblNova_Click();
    }
}

void Form2::lblHrat_Click() {
    profiles::openAdventure(newCharacter(*this));
    Unload();
}

void Form2::lblPokracovat_Click() {
    const QString name = LoadHry.Text();
    try {
        profiles::recoverSave(name);
        // Every file of the folder is checked first: a save the screens cannot restore is refused here.
        const profiles::PostavaSav p = profiles::nactiZkontrolovanouHru(name);
        if (p.Level == "Vyber") {
            Form3& town = vb::form<Form3>();
            town.Show();
            // The town takes the name the menu chose, whatever the file's first line says.
            town.lblHrac.setCaption(name);
        } else {
            profiles::openAdventure(p);
        }
        Unload();
    } catch (const vb::RuntimeError&) {
        profiles::loadFailed(*this);
    }
}

void Form2::lblSmaz_Click() {
    if (vb::MsgBox(QString::fromUtf8("Opravdu chcete odstranit tohoto hráče?"), vb::vbYesNo,
                   QString::fromUtf8("Potvrzení")) != vb::vbYes)
        return;
    // A failed removal says so and the list is refilled all the same, so it shows the folder as it
    // is. Only an entry of the players folder can go: an empty name, ".", ".." or a name with a
    // path separator is refused before anything is touched.
    try {
        profiles::removeSaveFolder(LoadHry.Text());
    } catch (const vb::RuntimeError&) {
        vb::MsgBox(QString::fromUtf8("Není možno odstranit hráče."));
    }
    fillPlayerList();
}
