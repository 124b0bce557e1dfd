#ifndef QX230_ELEMENT_H
#define QX230_ELEMENT_H

#include "qx230core.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>

namespace qx230 {

// One channel of the logging while the plug-in reads it. Distinct from the
// program's channel class of the same name; no object crosses between them.
class Element : public QWidget {
  Q_OBJECT
public:
  explicit Element(QWidget *parent = nullptr);

  // Setting the type 0 (a digital output) also makes the channel an output.
  void setTyp(quint8 neuerTyp);
  void uebernehme(const KanalInfo &info);
  KanalInfo info() const;

  bool aktiv = false;
  double *rohwerte = nullptr; // the channel's value array; handed to the program, not owned
  QColor farbe = Qt::black;
  bool eingang = true;
  double teiler = 1.0;
  quint8 typ = 1;
  double multiplikator = 1.0;
  QString bezeichnung;
  QString einheit;
  QStringList funktionsTexte;
  QList<quint16> funktionsWerte;

private slots:
  void Gruppe_Checked(bool checked);
};

} // namespace qx230

#endif // QX230_ELEMENT_H
