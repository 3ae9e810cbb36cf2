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
