/*
 * Routes each modal dialog either to an installed responder object or to the real Qt dialog. Every
 * public function packs its arguments into a request map whose "kind" key names the dialog, then
 * hands it to ask(). If a responder is found, the function reads its result from the reply, using
 * a default for any missing key, and never shows a dialog. Only without a responder does it build
 * and run the Qt dialog. The responder is stored as a property of the application instance, so
 * setResponder and responder() do nothing useful before that instance exists.
 */
#include "dialogseam.h"

#include "anwendungseigenschaften.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QPushButton>
#include <QStandardPaths>

namespace {

// The responder lives on the application object so that every copy of this
// library (the program's and each plug-in's) sees the same one.
const char *const kResponderProperty = anwendung::DIALOG_RESPONDER;

// Returns false only when no responder is installed. With a responder it always returns true, even
// if the call by name fails; then the warning is logged, the reply stays empty, and each caller
// falls back to the default it passes to value().
bool ask(const QVariantMap &request, QVariantMap *answer) {
  QObject *r = DialogSeam::responder();
  if (!r)
    return false;
  QVariantMap reply;
  // DirectConnection runs answer() synchronously in the calling thread, so the reply is filled
  // before invokeMethod returns.
  if (!QMetaObject::invokeMethod(r, "answer", Qt::DirectConnection, Q_RETURN_ARG(QVariantMap, reply),
                                 Q_ARG(QVariantMap, request)))
    qWarning("DialogSeam: responder has no answer(QVariantMap) method");
  *answer = reply;
  return true;
}

} // namespace

namespace DialogSeam {

// Without an application instance nothing is stored, and responder() keeps returning nullptr.
void setResponder(QObject *r) {
  if (QCoreApplication *app = QCoreApplication::instance())
    app->setProperty(kResponderProperty, QVariant::fromValue<QObject *>(r));
}

QObject *responder() {
  QCoreApplication *app = QCoreApplication::instance();
  if (!app)
    return nullptr;
  // A property that was never set yields an invalid QVariant, which converts to nullptr, so the Qt
  // dialog is used.
  return app->property(kResponderProperty).value<QObject *>();
}

QMessageBox::StandardButton message(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                    const QString &text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton) {
  QVariantMap a;
  // A reply without "button" gives NoButton.
  if (ask({{"kind", "message"},
           {"icon", int(icon)},
           {"title", title},
           {"text", text},
           {"buttons", int(buttons)},
           {"defaultButton", int(defaultButton)}},
          &a))
    return QMessageBox::StandardButton(a.value("button", int(QMessageBox::NoButton)).toInt());
  QMessageBox box(icon, title, text, buttons, parent);
  if (defaultButton != QMessageBox::NoButton)
    box.setDefaultButton(defaultButton);
  // When exec() yields -1, Cancel is reported instead of looking up the clicked button.
  if (box.exec() == -1)
    return QMessageBox::Cancel;
  return box.standardButton(box.clickedButton());
}

int choice(QMessageBox::Icon icon, QWidget *parent, const QString &title, const QString &text,
           const QStringList &buttonTexts, int defaultIndex) {
  QVariantMap a;
  if (ask({{"kind", "choice"},
           {"icon", int(icon)},
           {"title", title},
           {"text", text},
           {"buttonTexts", buttonTexts},
           {"defaultIndex", defaultIndex}},
          &a))
    return a.value("index", -1).toInt();
  // Buttons are added in the order of buttonTexts, so an index in the list is the returned answer;
  // for example, clicking "Nein" in {"Ja","Nein"} returns 1.
  QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
  QList<QPushButton *> buttons;
  for (const QString &t : buttonTexts)
    buttons << box.addButton(t, QMessageBox::ActionRole);
  // A defaultIndex outside the list, such as -1 or 5 with two texts, leaves the box without a
  // default button.
  if (defaultIndex >= 0 && defaultIndex < buttons.size())
    box.setDefaultButton(buttons[defaultIndex]);
  box.exec();
  // A null clicked button, or any button not in the list, gives indexOf -1.
  return int(buttons.indexOf(qobject_cast<QPushButton *>(box.clickedButton())));
}

QStringList openFileNames(QWidget *parent, const QString &title, const QString &dir, const QString &filter) {
  QVariantMap a;
  if (ask({{"kind", "openFiles"}, {"title", title}, {"dir", dir}, {"filter", filter}}, &a))
    return a.value("files").toStringList();
  return QFileDialog::getOpenFileNames(parent, title, dir, filter);
}

QString openFileName(QWidget *parent, const QString &title, const QString &dir, const QString &filter) {
  QVariantMap a;
  if (ask({{"kind", "openFile"}, {"title", title}, {"dir", dir}, {"filter", filter}}, &a))
    return a.value("file").toString();
  return QFileDialog::getOpenFileName(parent, title, dir, filter);
}

QString saveFileName(QWidget *parent, const QString &title, const QString &dir, const QString &filter,
                     const QString &name) {
  QVariantMap a;
  if (ask({{"kind", "saveFile"}, {"title", title}, {"dir", dir}, {"filter", filter}, {"name", name}}, &a))
    return a.value("file").toString();
  // The dialog suggests the last part of the path it starts in.
  return QFileDialog::getSaveFileName(parent, title, name.isEmpty() ? dir : QDir(dir).filePath(name), filter);
}

QString startVerzeichnis() {
  // The desktop path can be empty or not exist on disk, so both are checked before it is used.
  const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (!desktop.isEmpty() && QFileInfo(desktop).isDir())
    return desktop;
  return QDir::homePath();
}

QString existingDirectory(QWidget *parent, const QString &title, const QString &dir) {
  QVariantMap a;
  // The directory answer uses the key "file", like the single-file kinds.
  if (ask({{"kind", "directory"}, {"title", title}, {"dir", dir}}, &a))
    return a.value("file").toString();
  return QFileDialog::getExistingDirectory(parent, title, dir);
}

QString text(QWidget *parent, const QString &title, const QString &label, const QString &value, bool *ok) {
  QVariantMap a;
  if (ask({{"kind", "text"}, {"title", title}, {"label", label}, {"value", value}}, &a)) {
    // ok is written only when the caller passed one; a reply without "ok" sets it to false.
    if (ok)
      *ok = a.value("ok").toBool();
    return a.value("value").toString();
  }
  return QInputDialog::getText(parent, title, label, QLineEdit::Normal, value, ok);
}

QString item(QWidget *parent, const QString &title, const QString &label, const QStringList &items,
             int current, bool editable, bool *ok) {
  QVariantMap a;
  if (ask({{"kind", "item"},
           {"title", title},
           {"label", label},
           {"items", items},
           {"current", current},
           {"editable", editable}},
          &a)) {
    if (ok)
      *ok = a.value("ok").toBool();
    return a.value("value").toString();
  }
  return QInputDialog::getItem(parent, title, label, items, current, editable, ok);
}

QColor color(const QColor &initial, QWidget *parent, const QString &title) {
  QVariantMap a;
  if (ask({{"kind", "color"}, {"title", title}, {"initial", initial}}, &a))
    return a.value("color").value<QColor>();
  return QColorDialog::getColor(initial, parent, title);
}

// dialog must not be null, since it is dereferenced to build the request.
int exec(QDialog *dialog) {
  QVariantMap a;
  if (ask({{"kind", "dialog"},
           {"title", dialog->windowTitle()},
           {"className", QString::fromLatin1(dialog->metaObject()->className())},
           {"objectName", dialog->objectName()},
           {"object", QVariant::fromValue<QObject *>(dialog)}},
          &a)) {
    const int result = a.value("result", int(QDialog::Rejected)).toInt();
    // setResult stores the responder's answer in the dialog, so code that later reads
    // dialog->result() sees the same value as with a real exec(); a missing "result" counts as
    // Rejected.
    dialog->setResult(result);
    return result;
  }
  return dialog->exec();
}

} // namespace DialogSeam
