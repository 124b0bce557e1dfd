/*
 * Builds the "Über heliada" text as centred HTML paragraphs in the dialog's text field. The
 * constructor wires the close button and Alt+O, then renders once. Changing the plug-in lines or
 * toggling `detailed` rebuilds and replaces the whole text.
 */
#include "versionsdialog.h"
#include "ui_versionsdialog.h"

#include <QDate>
#include <QPushButton>
#include <QShortcut>

namespace {

// Characters of a version that the short and the long form keep: "1.02", "1.02.00".
constexpr int kKurz = 4;
constexpr int kLang = 7;

// One centred paragraph. The text is HTML-escaped, so a '<' or '&' in a plug-in name shows as
// written. The font family is set only when one is given.
QString absatz(const QString &text, int punkte, const char *farbe, const char *schrift = nullptr) {
  QString stil =
      QStringLiteral("font-size:%1pt; font-weight:600; color:%2;").arg(punkte).arg(QLatin1String(farbe));
  if (schrift)
    stil.prepend(QStringLiteral("font-family:'%1'; ").arg(QLatin1String(schrift)));
  return QStringLiteral("<p align=\"center\" style=\"margin:0px;\"><span style=\"%1\">%2</span></p>")
      .arg(stil, text.toHtmlEscaped());
}

} // namespace

VersionsDialog::VersionsDialog(QWidget *parent) : QDialog(parent), ui(new Ui::VersionsDialog) {
  ui->setupUi(this);
  connect(ui->pushButton_Schliessen, &QPushButton::clicked, this, &QDialog::accept);
  shortcut = new QShortcut(QKeySequence(QStringLiteral("Alt+o")), this);
  connect(shortcut, &QShortcut::activated, this, &VersionsDialog::showOEMVersion);
  render();
}

VersionsDialog::~VersionsDialog() {
  delete ui;
}

QString VersionsDialog::programmVersion() {
  return QString::asprintf("%d.%02d.%02d", 1, 2, 0);
}

QDate VersionsDialog::bauDatum() {
  return QDate::fromString(QStringLiteral(HELIADA_BAUDATUM), Qt::ISODate);
}

// The plug-in manager writes "file name, blank, version". The plug-in's name
// is its file name without the library extension of the platform; the
// version is cut after its own first characters.
QString VersionsDialog::pluginZeile(const QString &zeile, bool detailed) {
  // The version follows the last blank, so a name with blanks stays whole.
  const int blank = int(zeile.lastIndexOf(u' '));
  QString name = blank >= 0 ? zeile.left(blank) : zeile;
  const int punkt = int(name.lastIndexOf(u'.'));
  // Example: "QX230.so 1.02.00.3348" gives blank 8, name "QX230.so" and punkt 5, so the name
  // becomes "QX230". A leading dot (punkt 0) is kept.
  if (punkt > 0)
    name.truncate(punkt);
  // Without a blank the line is the whole name, and there is no version to show.
  if (blank < 0)
    return name;
  return name + u' ' + zeile.mid(blank + 1, detailed ? kLang : kKurz);
}

void VersionsDialog::setPluginTexts(const QStringList &texts) {
  pluginTexts = texts;
  render();
}

void VersionsDialog::showOEMVersion() {
  detailed = !detailed;
  render();
}

void VersionsDialog::render() {
  // chopped(3) drops the last ".00", so "1.02.00" becomes "1.02".
  const QString version = detailed ? programmVersion() : programmVersion().chopped(3);
  QString html = QStringLiteral("<p align=\"center\"><img src=\":/bilder/Heliada128.png\"/></p>");
  html += absatz(QStringLiteral("heliada pro ") + version, 15, "#065969", "Arial");
  html += absatz(tr("Erstellt am %1").arg(bauDatum().toString(QStringLiteral("dd.MM.yyyy"))), 9, "#6d6d6d");
  for (const QString &zeile : std::as_const(pluginTexts))
    html += absatz(tr("Format-Plug-in %1").arg(pluginZeile(zeile, detailed)), 10, "#6d6d6d");
  html += QStringLiteral("<p></p>");
  html += absatz(tr("© Kalorix"), 10, "#065969");
  html += absatz(tr("Alle Rechte vorbehalten"), 10, "#065969");
  ui->textEdit->setHtml(html);
}
