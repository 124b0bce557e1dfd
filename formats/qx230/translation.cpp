#include "translation.h"

#include <QCoreApplication>

namespace qx230 {

// The context is spelled out: the translation files know it as "Translation",
// without the namespace.
Translation::Translation(QObject *parent)
    : QObject(parent), softwareText(QCoreApplication::translate("Translation", "Software:")) {}

} // namespace qx230
