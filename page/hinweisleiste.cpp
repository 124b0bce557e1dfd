/*
 * Shows a notice bar, hidden until setzen has something to report. setzen turns up to three counts
 * into localized phrases, joins them and adds a link. Activating the link emits detailsGewaehlt.
 * The plain text is kept for text() and the accessible name.
 */
#include "hinweisleiste.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QStringList>

HinweisLeiste::HinweisLeiste(QWidget *parent) : QFrame(parent), label(new QLabel(this)) {
  setObjectName(QStringLiteral("HinweisLeiste"));
  setFrameShape(QFrame::StyledPanel);
  // A pale yellow bar, as notices are shown elsewhere on the desktop.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(255, 244, 200));
  p.setColor(QPalette::WindowText, QColor(60, 50, 0));
  setPalette(p);
  auto *layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 3, 8, 3);
  label->setTextFormat(Qt::RichText);
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  layout->addWidget(label, 1);
  // The link target is ignored; any activation only reports that details were asked for.
  connect(label, &QLabel::linkActivated, this, [this] { emit detailsGewaehlt(); });
  hide();
}

void HinweisLeiste::setzen(const QStringList &ausgelassen) {
  // A missing or non-numeric entry reads as 0, so a short or empty list just leaves that part out.
  const qulonglong saetze = ausgelassen.value(0).toULongLong();
  const qulonglong abgeschnitten = ausgelassen.value(1).toULongLong();
  const qulonglong dateien = ausgelassen.value(2).toULongLong();
  const QLocale ort;
  QStringList teile;
  // Singular and plural are separate texts; larger counts are formatted with the default locale.
  if (saetze > 0)
    teile << (saetze == 1 ? tr("1 Datensatz ausgelassen")
                          : tr("%1 Datensätze ausgelassen").arg(ort.toString(saetze)));
  if (abgeschnitten > 0)
    teile << (abgeschnitten == 1 ? tr("1 Datei endet vorzeitig")
                                 : tr("%1 Dateien enden vorzeitig").arg(ort.toString(abgeschnitten)));
  if (dateien > 0)
    teile << (dateien == 1 ? tr("1 Datei nicht gelesen")
                           : tr("%1 Dateien nicht gelesen").arg(ort.toString(dateien)));
  if (teile.isEmpty()) {
    klartext.clear();
    label->clear();
    hide();
    return;
  }
  const QString details = tr("Details");
  const QString satz = teile.join(QStringLiteral(", "));
  klartext = satz + QStringLiteral(" – ") + details;
  // Only the link is markup; both texts are escaped. For counts [88, 0, 2] the plain text is "88
  // Datensätze ausgelassen, 2 Dateien nicht gelesen – Details".
  label->setText(satz.toHtmlEscaped() + QStringLiteral(" – <a href=\"details\">") + details.toHtmlEscaped() +
                 QStringLiteral("</a>"));
  setAccessibleName(klartext);
  show();
}
