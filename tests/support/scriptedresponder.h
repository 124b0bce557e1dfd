#ifndef SCRIPTEDRESPONDER_H
#define SCRIPTEDRESPONDER_H

#include <QList>
#include <QObject>
#include <QVariantMap>
#include <functional>

// Answers the dialog seam's requests from a script, and records every request.
//
//   ScriptedResponder r;                  // installs itself, removes itself when destroyed
//   r.push({{"button", int(QMessageBox::Yes)}});
//   r.push([](const QVariantMap &req) { ...; return QVariantMap{{"result", 1}}; });
//   ... code under test ...
//   QCOMPARE(r.requests.size(), 1);
//   QCOMPARE(r.requests[0]["title"].toString(), "Achtung");
//
// A request with no scripted answer left gets an empty answer (which every
// dialog treats as cancel or close) and is counted in `unexpected`.
class ScriptedResponder : public QObject {
  Q_OBJECT
public:
  using Handler = std::function<QVariantMap(const QVariantMap &)>;

  ScriptedResponder();
  ~ScriptedResponder() override;

  void push(const QVariantMap &answer);
  void push(Handler handler);
  int pending() const { return int(script.size()); }

  QList<QVariantMap> requests;
  int unexpected = 0;

  Q_INVOKABLE QVariantMap answer(const QVariantMap &request);

private:
  QList<Handler> script;
};

#endif // SCRIPTEDRESPONDER_H
