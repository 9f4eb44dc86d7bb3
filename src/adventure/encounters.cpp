// StretObjektu: the hero meets an object of the map.
#include "adventure/form1.h"

void Form1::StretObjektu(int, int) {
    lblSave.setTag("ano");
}
