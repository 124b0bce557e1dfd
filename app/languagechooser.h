#ifndef LANGUAGECHOOSER_H
#define LANGUAGECHOOSER_H

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

#include "orte.h"

namespace Ui {
class LanguageChooser;
}
class QRadioButton;

// Offers one radio button per translation of the program found in the
// translation directory, labelled with that file's own name of its language
// (its translation of "Deutsch").
class LanguageChooser : public QDialog {
  Q_OBJECT

public:
  explicit LanguageChooser(QWidget *parent = nullptr, const QString &sprachen = Orte::programm().sprachen);
  ~LanguageChooser() override;

  // Presets the answer and checks the first choice of that language.
  void setLanguage(const QString &code);
  // The chosen code; the preset one unless OK was pressed on a checked choice.
  QString language() const { return chosen; }

  // The language code of a program translation file ("…/heliada_en.qm" → "en").
  static QString codeOf(const QString &path);

private slots:
  void on_Button_Ok_clicked();
  void on_Button_Abbrechen_clicked();

private:
  Ui::LanguageChooser *ui;
  QList<QPair<QRadioButton *, QString>> choices; // button, translation file
  QString chosen;
};

#endif // LANGUAGECHOOSER_H
