/*
 * Lays out the console, results and graph windows below the main window. Tile only computes
 * rectangles; Desktop makes room on the screen, fits the windows with their frames into their
 * places, and shows or hides them. Every change of visibility goes through Show, which keeps the
 * check box and the menu item in step with the window.
 */
#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QScreen>
#include <QStyle>

#include <kelvarin/desktop.h>

namespace {

constexpr int kNarrowestMainWindow = 300;

// The heights below which the windows would be too low to use.
constexpr int kRoomForOneWindow = 240;
constexpr int kRoomForDesktop = 440;

}  // namespace

// The null QRect is what tells Arrange to hide a window. Divisions round down, so a few pixels may
// stay unused: a width of 1000 is split into 666 and 333.
std::array<QRect, kPaneCount> Tile(DesktopKind kind, const QRect& area) {
  const int w = area.width();
  const int h = area.height();
  const auto at = [&](int x, int y, int width, int height) {
    return QRect(area.x() + x, area.y() + y, width, height);
  };
  if (kind == DesktopKind::kResults) return {at(0, 0, w, h / 2), at(0, h / 2, w, h / 2), QRect()};
  if (kind == DesktopKind::kApproximation) {
    return {at(0, 0, w / 3, h), QRect(), at(w / 3, 0, 2 * (w / 3), h)};
  }
  // A wide area puts the console on the left with the other two stacked beside it; a tall one puts
  // it on top with the two side by side below.
  if (w >= h) {
    const int left = 2 * w / 3;
    return {at(0, 0, left, h), at(left, 0, w / 3, h / 2), at(left, h / 2, w / 3, h / 2)};
  }
  const int top = 2 * h / 3;
  return {at(0, 0, w, top), at(0, top, w / 2, h / 3), at(w / 2, top, w / 2, h / 3)};
}

Desktop::Desktop(QWidget* mainWindow, const Panes& panes) : mainWindow_(mainWindow), panes_(panes) {
  const QRect screen = mainWindow->screen()->availableGeometry();
  mainWindow->setFixedHeight(mainWindow->sizeHint().height());
  mainWindow->setMinimumWidth(
      std::max(kNarrowestMainWindow, mainWindow->minimumSizeHint().width()));
  mainWindow->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                              mainWindow->size().boundedTo(screen.size() * 0.95),
                                              screen));

  for (const PaneIndex index : {kConsolePane, kResultsPane, kGraphPane}) {
    const Pane& pane = panes_[index];
    // `clicked` and `triggered` come from the user, not from the setChecked calls in Show, so the
    // two controls do not set each other off. The lambda holds `this`, so the Desktop must exist
    // as long as they can be used.
    const auto toggle = [this, index](bool checked) { SetVisible(index, checked); };
    QObject::connect(pane.checkBox, &QCheckBox::clicked, mainWindow, toggle);
    QObject::connect(pane.menuItem, &QAction::triggered, mainWindow, toggle);
    pane.window->setAttribute(Qt::WA_ShowWithoutActivating);
  }
}

void Desktop::SetVisible(PaneIndex index, bool visible) {
  const Pane& pane = panes_[index];
  if (visible && index == kConsolePane) {
    // The console is fitted anew into the free space each time, while the other windows keep their
    // size.
    Place(pane.window, MakeRoomBelow(kRoomForOneWindow));
  } else if (visible && !pane.window->testAttribute(Qt::WA_Moved)) {
    // Left to itself it would first appear right over the main window and its menu.
    pane.window->move(MakeRoomBelow(pane.window->height() + kRoomForOneWindow / 4).topLeft());
  }
  Show(pane, visible);
  // Showing another window may take the focus, so it is given back to the main window.
  mainWindow_->activateWindow();
}

void Desktop::Arrange(DesktopKind kind) {
  const auto places = Tile(kind, MakeRoomBelow(kRoomForDesktop));
  for (int index = 0; index < kPaneCount; ++index) {
    const bool visible = !places[index].isNull();
    // Placed before it is shown, so that it does not appear elsewhere first and then jump.
    if (visible) Place(panes_[index].window, places[index]);
    Show(panes_[index], visible);
  }
  mainWindow_->activateWindow();
}

void Desktop::Show(const Pane& pane, bool visible) {
  // Otherwise the window manager would choose a new place the next time.
  if (!visible && pane.window->isVisible()) pane.window->move(pane.window->pos());
  pane.window->setVisible(visible);
  pane.checkBox->setChecked(visible);
  pane.menuItem->setChecked(visible);
}

QRect Desktop::MakeRoomBelow(int needed) {
  const QRect screen = mainWindow_->screen()->availableGeometry();
  QRect main = mainWindow_->frameGeometry();
  // With a screen of 1080 rows and the main window ending at row 900, 179 rows are left; if 240
  // are needed, the window moves to the top edge. Even then the room may be smaller than asked
  // for.
  if (screen.bottom() - main.bottom() < needed) {
    main.moveTop(screen.top());
    mainWindow_->move(main.topLeft());
  }
  // Starts one row below the frame and is as wide as the main window. The intersection cuts off
  // what would lie outside the screen.
  return QRect(main.bottomLeft() + QPoint(0, 1), QPoint(main.right(), screen.bottom())) & screen;
}

void Desktop::Place(QWidget* window, const QRect& place) const {
  // A window that has never been shown has no frame yet; it will get one like the main window's.
  const QWidget* framed = window->isVisible() ? window : mainWindow_;
  // A maximised or minimised window would not take on the new size and place.
  window->setWindowState(Qt::WindowNoState);
  // resize() counts without the frame, move() with it. If the frame adds 4 by 32 pixels, a place
  // of 800 by 600 leaves 796 by 568 for the content.
  window->resize(place.size() - (framed->frameSize() - framed->size()));
  window->move(place.topLeft());
}
