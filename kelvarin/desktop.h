#pragma once

#include <array>

#include <QRect>

class QAction;
class QCheckBox;
class QWidget;

enum PaneIndex { kConsolePane, kResultsPane, kGraphPane, kPaneCount };

enum class DesktopKind { kComplete, kResults, kApproximation };

/// Divides `area` among the windows, by PaneIndex. A window that is not shown gets an empty place.
std::array<QRect, kPaneCount> Tile(DesktopKind kind, const QRect& area);

/// Places the main window, and shows, hides and tiles the three windows that belong to it. Their
/// check boxes and menu items always tell what is shown.
class Desktop {
 public:
  struct Pane {
    QWidget* window;
    QCheckBox* checkBox;
    QAction* menuItem;
  };
  using Panes = std::array<Pane, kPaneCount>;

  Desktop(QWidget* mainWindow, const Panes& panes);

  /// The console appears below the main window, the others where they were.
  void SetVisible(PaneIndex index, bool visible);

  void Arrange(DesktopKind kind);

 private:
  void Show(const Pane& pane, bool visible);

  /// What the screen has left below the main window, which moves up if that is less than `needed`.
  QRect MakeRoomBelow(int needed);

  /// `place` includes the window's frame.
  void Place(QWidget* window, const QRect& place) const;

  QWidget* mainWindow_;
  Panes panes_;
};
