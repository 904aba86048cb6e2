// The fan chart's window: a drawing area over a «Закрыть» button.
#include "FanChartDialog.h"

#include "render/FanChartPainter.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace flowsizer {
namespace {

constexpr int kMargin = 8;

class FanChartArea : public QWidget {
public:
    FanChartArea(FanChart chart, QWidget* parent) : QWidget(parent), chart_(std::move(chart)) {
        setMinimumSize(480, 360);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), Qt::white);
        PaintFanChart(painter, chart_,
                      QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin), font());
    }

private:
    FanChart chart_;
};

} // namespace

FanChartDialog::FanChartDialog(FanChart chart, QWidget* parent) : QDialog(parent) {
    setObjectName("FanChartDialog");
    setWindowTitle("График вентилятора");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new FanChartArea(std::move(chart), this), 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText("Закрыть");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(720, 560);
}

} // namespace flowsizer
