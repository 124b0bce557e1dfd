#include "languagechooser.h"
#include "ui_languagechooser.h"

#include <QDir>
#include <QFileInfo>
#include <QRadioButton>
#include <QTranslator>
#include <QVBoxLayout>

namespace {

const QLatin1String kPrefix("heliada_");
const QLatin1String kSuffix(".qm");
// Every translation of the program names its own language by this entry.
const char kSprachName[] = QT_TRANSLATE_NOOP("MainWindow", "Deutsch");

} // namespace

LanguageChooser::LanguageChooser(QWidget *parent, const QString &sprachen)
    : QDialog(parent), ui(new Ui::LanguageChooser) {
  ui->setupUi(this);
  auto *layout = new QVBoxLayout(ui->widget);
  layout->setContentsMargins(0, 0, 0, 0);
  const QDir dir(sprachen);
  const QStringList files =
      dir.entryList({kPrefix + QLatin1String("*") + kSuffix}, QDir::Files | QDir::CaseSensitive, QDir::Name);
  for (const QString &file : files) {
    const QString path = dir.absoluteFilePath(file);
    QTranslator translation;
    // Each file names its own language; a file that cannot be read or lacks
    // the entry gives a button without text, as it gives one without meaning.
    QString name;
    if (translation.load(path))
      name = translation.translate("MainWindow", kSprachName);
    auto *button = new QRadioButton(name, ui->widget);
    layout->addWidget(button);
    choices.append({button, path});
  }
}

LanguageChooser::~LanguageChooser() {
  delete ui;
}

QString LanguageChooser::codeOf(const QString &path) {
  const QString file = QFileInfo(path).fileName();
  if (!file.startsWith(kPrefix) || !file.endsWith(kSuffix))
    return QString();
  return file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size());
}

void LanguageChooser::setLanguage(const QString &code) {
  chosen = code;
  for (const auto &choice : std::as_const(choices)) {
    if (codeOf(choice.second) == code) {
      choice.first->setChecked(true);
      break;
    }
  }
}

void LanguageChooser::on_Button_Ok_clicked() {
  for (const auto &choice : std::as_const(choices)) {
    if (choice.first->isChecked()) {
      chosen = codeOf(choice.second);
      break;
    }
  }
  accept();
}

void LanguageChooser::on_Button_Abbrechen_clicked() {
  reject();
}
