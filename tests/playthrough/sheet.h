#pragma once
// The character as the player reads it off the adventure screen or the town: the panel's numbers,
// the bag and the equipped item, each exactly as shown.
#include <QString>
#include <QStringList>

class Form1;
class Form3;

namespace play {

struct Sheet {
    QString name, mec, magie, obrana, zivoty, maxZivoty, penize, uroven, skusenosti, potreba, vec;
    QStringList bag;  // slots 0 to 9

    static Sheet of(const Form1& adventure);
    static Sheet of(const Form3& town);
    bool operator==(const Sheet&) const = default;
    QString text() const;

    int num(const QString& field) const { return field.toInt(); }
    int freeSlots() const { return int(bag.count("nic")); }
};

}  // namespace play
