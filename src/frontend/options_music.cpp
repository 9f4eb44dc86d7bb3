// The options screen's handlers: music and sound switches, choosing and forgetting the song, and
// the loop that restarts a song that has played to its end.
#include "frontend/form2.h"
#include "frontend/form6.h"
#include "platform/errors.h"
#include "platform/runtime.h"
#include "platform/settings.h"

namespace {
const char* const kApp = "Varhelin";
const char* const kSection = "Hudba";
}  // namespace

void Form6::send(std::initializer_list<const char*> commands) {
    for (const char* command : commands) Hudba.setCommand(command);
}

// A cleared box means music on: the stored song is opened and played, even an empty or stale path.
void Form6::chbHudbaVyp_Click() {
    if (chbHudbaVyp.Value() == 0) {
        vb::SaveSetting(kApp, kSection, "Vypnuta", "Ne");
        Skladba.setCaption(vb::GetSetting(kApp, kSection, "SkladbaLoad", ""));
        Hudba.setFileName(Skladba.Caption());
        send({"Open"});
        Hudba.setNotify(true);
        Hudba.setWait(false);
        send({"Play"});
    } else {
        vb::SaveSetting(kApp, kSection, "Vypnuta", "Ano");
        Hudba.setNotify(false);
        Hudba.setWait(true);
        send({"Close"});
    }
}

void Form6::chbZvuky_Click() {
    vb::SaveSetting(kApp, kSection, "Zvuky", chbZvuky.Value() == 0 ? "Zap" : "Vyp");
}

// A chosen song plays at once, whatever the music switch says; the switch is left as it is.
void Form6::lblNahraj_Click() {
    try {
        Dialog1.ShowOpen();
        const QString song = Dialog1.FileName();
        if (song.isEmpty()) return;
        send({"Stop", "Close"});
        Skladba.setCaption(song);
        vb::SaveSetting(kApp, kSection, "SkladbaLoad", song);
        Hudba.setFileName(song);
        send({"Open", "Play"});
    } catch (const vb::RuntimeError&) {
        vb::MsgBox(QString::fromUtf8("Nebyla vybrána žádná skladba."));
    }
}

// Only a song shown on the screen can be forgotten.
void Form6::lblSmaz_Click() {
    if (Skladba.Caption().isEmpty()) return;
    send({"Stop", "Close"});
    Skladba.setCaption("");
    vb::DeleteSetting(kApp, kSection, "SkladbaLoad");
}

// Only hidden: the player and its loop go on behind every screen.
void Form6::lblZpet_Click() {
    vb::form<Form2>().Show();
    Hide();
}

// A song at its end reports the stopped mode; a closed player does not, and stays silent.
void Form6::tmrHudba_Timer() {
    if (Hudba.Mode() == vb::mciModeStop) send({"Stop", "Close", "Open", "Play"});
}
