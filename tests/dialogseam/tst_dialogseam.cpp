/*
 * Checks that DialogSeam hands message boxes, file and colour pickers, text input and
 * QDialog::exec to a ScriptedResponder instead of showing them. Each call adds a request map to
 * the responder's requests, with its kind, title and buttons, and returns the next scripted
 * answer. A call with no answer scripted comes back cancelled and raises the responder's
 * unexpected count. Each test builds its own responder before calling DialogSeam.
 */
#include "dialogseam.h"
#include "scriptedresponder.h"

#include <QDialog>
#include <QtTest>

class TestDialogSeam : public QObject {
  Q_OBJECT
private slots:
  void messageAnswerAndRequest();
  void unscriptedDialogIsCancelled();
  void dialogResultIsSet();
};

void TestDialogSeam::messageAnswerAndRequest() {
  ScriptedResponder r;
  // The answer map carries the button under "button"; No is scripted so the result can only come
  // from the script and not from a default.
  r.push({{"button", int(QMessageBox::No)}});
  QCOMPARE(DialogSeam::question(nullptr, "Achtung", "Wirklich?"), QMessageBox::No);
  QCOMPARE(r.requests.size(), 1);
  QCOMPARE(r.requests[0]["kind"].toString(), QString("message"));
  QCOMPARE(r.requests[0]["title"].toString(), QString("Achtung"));
  // The request holds the offered button set as one int flag value, here Yes | No.
  QCOMPARE(r.requests[0]["buttons"].toInt(), int(QMessageBox::Yes | QMessageBox::No));
}

void TestDialogSeam::unscriptedDialogIsCancelled() {
  ScriptedResponder r;
  // Nothing is pushed, so each of the three calls meets an empty script and must report a cancel
  // in its own way: an empty list, an invalid colour, ok set to false.
  QVERIFY(DialogSeam::openFileNames(nullptr, "t", "/", "*").isEmpty());
  QVERIFY(!DialogSeam::color(Qt::red, nullptr, "c").isValid());
  // ok starts true so that only the seam can turn it false.
  bool ok = true;
  DialogSeam::text(nullptr, "t", "l", "v", &ok);
  QVERIFY(!ok);
  // One unexpected count for each of the three unscripted calls.
  QCOMPARE(r.unexpected, 3);
}

void TestDialogSeam::dialogResultIsSet() {
  ScriptedResponder r;
  QDialog d;
  d.setObjectName("probe");
  // A callable answer gets the request map, so it can check that exec() passes the dialog's
  // objectName; it answers 1 only for "probe", and a wrong name would give a rejected dialog.
  r.push([](const QVariantMap &req) {
    return QVariantMap{{"result", req["objectName"].toString() == "probe" ? 1 : 0}};
  });
  // exec() returns the scripted result, and the dialog's own result() must be set to the same
  // value.
  QCOMPARE(DialogSeam::exec(&d), int(QDialog::Accepted));
  QCOMPARE(d.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestDialogSeam)
#include "tst_dialogseam.moc"
