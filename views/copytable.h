#ifndef COPYTABLE_H
#define COPYTABLE_H

// The value table's table widget: copies the selected cells to the clipboard
// as tab-separated text for a spreadsheet (Ctrl+C or the context menu), and
// hands the time of a chosen row over to the 2-D chart.

#include <QString>
#include <QTableWidget>
#include <QTime>

class QContextMenuEvent;
class QKeyEvent;
class QMenu;

class CopyTable : public QTableWidget {
  Q_OBJECT
public:
  explicit CopyTable(QWidget *parent = nullptr);

  // The text copyToClipboard() puts on the clipboard: per selected column its
  // header and its cells, one line per row, "\t" between the columns and a
  // "\n" after every line. A selection without the time column gets the
  // times of its rows in front. Empty without a selection.
  QString auswahlText() const;

  // The context menu as it opens at the cursor (owned by the caller).
  QMenu *kontextMenue();

public slots:
  void copyToClipboard();
  void DataPoint();

signals:
  void newDataPoint(QTime zeit);

protected:
  void contextMenuEvent(QContextMenuEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
};

#endif // COPYTABLE_H
