#ifndef DIALOGSEAM_H
#define DIALOGSEAM_H

// One narrow door for every modal dialog.
//
// Normally each function shows the real Qt dialog. When a responder object is
// installed (tests do this), the function instead sends the responder a
// request and returns its answer, so no test ever blocks on a dialog.
//
// The responder is found through a property of the application object and
// called by name, so it also answers dialogs shown by code in a plug-in that
// carries its own copy of this library.
//
// Responder: any QObject with the invokable method
//     QVariantMap answer(const QVariantMap &request)
// Request keys: "kind" (see below), "title", "text", plus per kind:
//   "message"  : "icon" (int QMessageBox::Icon), "buttons" (int), "defaultButton" (int)
//                answer "button" (int QMessageBox::StandardButton)
//   "choice"   : "icon", "buttonTexts" (QStringList), "defaultIndex" (int, -1 = none)
//                answer "index" (int, -1 = closed)
//   "openFiles", "openFile", "saveFile", "directory": "dir", "filter" ("saveFile": "name")
//                answer "files" (QStringList) or "file" (QString); empty = cancelled
//   "text"     : "label", "value"                  answer "ok" (bool), "value" (QString)
//   "item"     : "label", "items", "current", "editable"  answer "ok", "value"
//   "color"    : "initial" (QColor)                answer "color" (QColor; invalid = cancelled)
//   "dialog"   : "className", "objectName"         answer "result" (int, QDialog::DialogCode)
//                The dialog object itself is passed as "object" (QObject*), so a
//                test may inspect or fill it before answering.

#include <QColor>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QDialog;
class QWidget;

namespace DialogSeam {

// Installs (or with nullptr removes) the responder. The caller keeps ownership.
void setResponder(QObject *responder);
QObject *responder();

QMessageBox::StandardButton message(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                    const QString &text,
                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

inline QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                               QMessageBox::StandardButton def = QMessageBox::NoButton) {
  return message(QMessageBox::Information, parent, title, text, buttons, def);
}
inline QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                           QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                           QMessageBox::StandardButton def = QMessageBox::NoButton) {
  return message(QMessageBox::Warning, parent, title, text, buttons, def);
}
inline QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                            QMessageBox::StandardButton def = QMessageBox::NoButton) {
  return message(QMessageBox::Critical, parent, title, text, buttons, def);
}
inline QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Yes |
                                                                                   QMessageBox::No,
                                            QMessageBox::StandardButton def = QMessageBox::NoButton) {
  return message(QMessageBox::Question, parent, title, text, buttons, def);
}

// A message box with buttons of its own texts; returns the index of the
// clicked button, or -1 when the box was closed otherwise. The button at
// defaultIndex (none when -1) is the default, taken by Enter.
int choice(QMessageBox::Icon icon, QWidget *parent, const QString &title, const QString &text,
           const QStringList &buttonTexts, int defaultIndex = -1);

QStringList openFileNames(QWidget *parent, const QString &title, const QString &dir, const QString &filter);
QString openFileName(QWidget *parent, const QString &title, const QString &dir, const QString &filter);
// `name`, when given, is the file name the dialog suggests in `dir` (sent to
// a responder as "name").
QString saveFileName(QWidget *parent, const QString &title, const QString &dir, const QString &filter,
                     const QString &name = QString());
QString existingDirectory(QWidget *parent, const QString &title, const QString &dir);

// Where file dialogs start when the user has chosen no folder yet: the
// desktop, or the home folder when there is no desktop folder (a dialog
// offering a missing directory would suggest its name as the file name).
QString startVerzeichnis();

QString text(QWidget *parent, const QString &title, const QString &label, const QString &value, bool *ok);
QString item(QWidget *parent, const QString &title, const QString &label, const QStringList &items,
             int current, bool editable, bool *ok);

// Invalid colour when cancelled.
QColor color(const QColor &initial, QWidget *parent, const QString &title);

// Runs any modal dialog (print dialogs, the program's own dialogs): exec() or
// the responder's "result".
int exec(QDialog *dialog);

} // namespace DialogSeam

#endif // DIALOGSEAM_H
