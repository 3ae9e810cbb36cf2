#include <QApplication>
#include <QButtonGroup>
#include <QEventLoop>
#include <QLayout>

#include <platform/gui/dialog.h>

void WDialog::Open(QWidget* parent, Modality modality) {
  if (isVisible()) {
    raise();
    activateWindow();
    return;
  }
  DestroyControls();
  setParent(parent, windowFlags());
  setResult(0);
  CreateControls();
  WireEvents();
  InitOnCreate();

  if (modality == Modality::kModal) {
    exec();
    // A dialog that ends right after its message box has not regained the focus, so the window
    // manager would hand that to any window.
    const bool focusAdrift = QApplication::applicationState() == Qt::ApplicationActive &&
                             QApplication::activeWindow() != this;
    if (focusAdrift && parent != nullptr) parent->activateWindow();
    return;
  }
  show();
  if (modality == Modality::kBeside) {
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    loop.exec();
  }
}

void WDialog::DestroyControls() {
  exchange = {};
  delete layout();
  qDeleteAll(findChildren<QButtonGroup*>(Qt::FindDirectChildrenOnly));
  qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}
