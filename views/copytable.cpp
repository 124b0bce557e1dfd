#include "copytable.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <algorithm>

namespace {

const char *const MenueStil = "QMenu {background-color: white; border: 1px solid rgb(6, 89, 105);}"
                              "QMenu::item:selected {background: rgba(100, 100, 100, 150)}";

} // namespace

CopyTable::CopyTable(QWidget *parent) : QTableWidget(parent) {
  auto *kopieren = new QAction(this);
  kopieren->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  kopieren->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(kopieren, &QAction::triggered, this, &CopyTable::copyToClipboard);
  addAction(kopieren);
}

QString CopyTable::auswahlText() const {
  QModelIndexList zellen = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
  if (zellen.isEmpty())
    return QString();
  // The selection model hands out a rectangle row by row; the text is built
  // column by column, so the cells are put in that order first.
  std::sort(zellen.begin(), zellen.end(), [](const QModelIndex &a, const QModelIndex &b) {
    return a.column() != b.column() ? a.column() < b.column() : a.row() < b.row();
  });

  auto kopf = [this](int spalte) {
    const QTableWidgetItem *k = horizontalHeaderItem(spalte);
    return k ? k->text() : model()->headerData(spalte, Qt::Horizontal).toString();
  };
  QList<QStringList> gruppen;
  QList<int> ersteZeilen; // rows of the first group's cells
  int spalte = -1;
  for (const QModelIndex &z : std::as_const(zellen)) {
    if (z.column() != spalte) {
      spalte = z.column();
      gruppen.append(QStringList{kopf(spalte)});
    }
    gruppen.last().append(z.data(Qt::DisplayRole).toString());
    if (gruppen.size() == 1)
      ersteZeilen.append(z.row());
  }
  // Values without their times are of little use in a spreadsheet: the times
  // of the same rows go in front.
  if (zellen.first().column() != 0) {
    QStringList zeiten{kopf(0)};
    for (int zeile : std::as_const(ersteZeilen))
      zeiten.append(model()->index(zeile, 0).data(Qt::DisplayRole).toString());
    gruppen.prepend(zeiten);
  }

  qsizetype zeilen = 0;
  for (const QStringList &g : std::as_const(gruppen))
    zeilen = std::max(zeilen, g.size());
  QString text;
  for (qsizetype i = 0; i < zeilen; ++i) {
    for (qsizetype g = 0; g < gruppen.size(); ++g) {
      if (g > 0)
        text += QLatin1Char('\t');
      text += gruppen[g].value(i);
    }
    text += QLatin1Char('\n');
  }
  return text;
}

void CopyTable::copyToClipboard() {
  const QString text = auswahlText();
  if (text.isEmpty())
    return;
  QApplication::clipboard()->setText(text);
}

void CopyTable::DataPoint() {
  QModelIndexList zellen = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
  if (zellen.isEmpty())
    return;
  const auto erste =
      std::min_element(zellen.begin(), zellen.end(), [](const QModelIndex &a, const QModelIndex &b) {
        return a.row() != b.row() ? a.row() < b.row() : a.column() < b.column();
      });
  const QTime zeit = QTime::fromString(model()->index(erste->row(), 0).data(Qt::DisplayRole).toString(),
                                       QStringLiteral("hh:mm:ss"));
  if (zeit.isValid())
    emit newDataPoint(zeit);
}

QMenu *CopyTable::kontextMenue() {
  auto *menue = new QMenu(this);
  menue->setStyleSheet(QString::fromLatin1(MenueStil));
  menue->addAction(tr("Wert in Diagramm anzeigen"), this, &CopyTable::DataPoint);
  menue->addSeparator();
  menue->addAction(tr("Werte in Zwischenablage kopieren"), this, &CopyTable::copyToClipboard);
  return menue;
}

void CopyTable::contextMenuEvent(QContextMenuEvent *event) {
  // The menu's actions may lead far (the document switches tabs); should the
  // table go meanwhile, its menu goes with it.
  QPointer<QMenu> menue = kontextMenue();
  menue->exec(event->globalPos());
  delete menue.data();
}

void CopyTable::keyPressEvent(QKeyEvent *event) {
  // The item view would copy the current cell alone.
  if (event->matches(QKeySequence::Copy)) {
    copyToClipboard();
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
}
