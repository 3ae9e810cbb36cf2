#include <algorithm>
#include <chrono>
#include <utility>

#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <kelvarin/placebo.h>
#include <kelvarin/windows/axis_dialog.h>
#include <platform/gui/windows.h>

AGraphSelect::~AGraphSelect() { Answer(true); }

void AGraphSelect::WireEvents() {
  gui::OnClick(cb_1, this, [this] {
    Answer(false);
    accept();
  });
  gui::OnClick(cb_2, this, &QDialog::accept);
}

void AGraphSelect::InitOnCreate() {
  gui::RemoveCloseBox(this);
  asker_ = GetFDXData()->kernelObject;
  for (int feature = 0; feature < asker_->viewFeatureCount; ++feature) {
    if (asker_->viewApx->fi[feature] == 0) continue;
    for (QComboBox* list : {combo_1, combo_2}) list->addItem(QString::number(feature + 1), feature);
  }
  combo_2->setCurrentIndex(std::min(1, combo_2->count() - 1));

  // Not on the progress dialog, and to the left, since the desktops have the graph on the right.
  // The gap allows for a title bar that the window manager has not reported yet.
  const int gap = 2 * fontMetrics().height();
  const QRect progress = parentWidget()->frameGeometry().adjusted(0, -gap, 0, gap);
  const QRect area = screen()->availableGeometry();
  const int height = sizeHint().height() + gap;
  const bool fitsAbove = progress.top() - height >= area.top();
  move(std::max(area.left(), progress.left() - sizeHint().width() * 2 / 3),
       fitsAbove ? progress.top() - height : progress.bottom() + 1);
}

void AGraphSelect::done(int returnValue) {
  Answer(true);
  QDialog::done(returnValue);
}

void AGraphSelect::Answer(bool goOn) {
  placebo* k = std::exchange(asker_, nullptr);
  if (k == nullptr) return;
  k->viewXFeature = combo_1->currentData().toInt();
  k->viewYFeature = combo_2->currentData().toInt();
  k->viewAnswer = goOn;
  k->viewEvent.Set();
}

void AskForAxes(QWidget* mainWindow, placebo& k) {
  QWidget* progress = QApplication::activeModalWidget();
  // A quick worker asks before the progress dialog has appeared, which would then cover the
  // question and take the keyboard from it.
  if (progress != nullptr && !progress->windowHandle()->isExposed()) {
    constexpr std::chrono::milliseconds kPause(20);
    return QTimer::singleShot(kPause, mainWindow, [mainWindow, &k] { AskForAxes(mainWindow, k); });
  }
  FDXKernelPointer record(&k);
  AGraphSelect().Create(progress != nullptr ? progress : mainWindow, &record);
}
