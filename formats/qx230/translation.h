#ifndef QX230_TRANSLATION_H
#define QX230_TRANSLATION_H

#include <QObject>
#include <QString>

namespace qx230 {

// Holder of the plug-in's one translatable text. It is translated when the
// object is made, with the translators installed at that moment.
class Translation : public QObject {
  Q_OBJECT
public:
  explicit Translation(QObject *parent = nullptr);

  QString text;         // unused
  QString softwareText; // "Software:"
};

} // namespace qx230

#endif // QX230_TRANSLATION_H
