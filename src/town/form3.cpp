#include "town/form3.h"

Form3::Form3()
    : vb::Form("Form3"),
      lblHrac(*this, nullptr, "lblHrac"),
      tmrLoad(*this, nullptr, "tmrLoad", 500, true) {
    setKeyPreview(true);
    lblHrac.setCaption(QString::fromUtf8("Jméno hráče"));
    lblHrac.setToolTipText(QString::fromUtf8("Tvé jméno."));
}
