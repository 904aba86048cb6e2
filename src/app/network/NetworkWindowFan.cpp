// «Вентилятор…» of the network window: the dialog on the project's fan, its OK as one edit,
// and the operating point in the summary; the mode «Фактические расходы».
#include "NetworkWindowLogic.h"

#include "network/NetworkAnalysis.h"
#include "platform/DecimalSeparators.h"
#include "platform/FloatingPoint.h"
#include "platform/NumberText.h"
#include "report/FanChartOf.h"

namespace flowsizer {

FanDialog NetworkWindowLogic::OpenFanDialog() const {
    return FanDialog(base_.fan, fanList_, UserDecimalSeparator());
}

std::optional<FanChart> NetworkWindowLogic::FanChartOfProject() {
    constexpr const char* kCaption = "График вентилятора";
    if (!base_.fan) {
        controls_.ShowMessage(kCaption, "В проекте нет вентилятора: задайте его в «Расчёт → "
                                        "Вентилятор…».");
        return std::nullopt;
    }
    if (!result_.computed) {
        controls_.ShowMessage(kCaption, "Сеть не рассчитана: исправьте участки, о которых "
                                        "говорит строка состояния.");
        return std::nullopt;
    }
    std::vector<std::string> issues;
    const NetworkCatalogues catalogues = catalogues_.For(project_, issues);
    const NetworkAnalysisResult analysis =
        AnalyseNetwork(project_, result_, catalogues, expressions_, std::nullopt);
    if (!analysis.fan) {
        controls_.ShowMessage(kCaption, "Характеристика сети не построена: размеры или расходы "
                                        "участков не дают её.");
        return std::nullopt;
    }
    return FanChartOf(*analysis.fan);
}

void NetworkWindowLogic::AcceptFanDialog(const FanDialog& dialog) {
    if (dialog.Result() == base_.fan) {
        return;
    }
    Do({"вентилятор", FanChange{base_.fan, dialog.Result()}});
}

std::string NetworkWindowLogic::FanSummary(const NetworkCatalogues& catalogues, bool rowsRead) {
    if (!project_.fan || !rowsRead || !result_.computed) {
        return {};
    }
    const NetworkAnalysisResult analysis =
        AnalyseNetwork(project_, result_, catalogues, expressions_, std::nullopt);
    if (!analysis.fan) {
        return {};
    }
    const auto& point = analysis.fan->operating;
    if (!point) {
        return "; вентилятор: характеристики не пересекаются";
    }
    const char separator = UserDecimalSeparator();
    const auto number = [separator](double value) {
        return FormatGeneral(RoundDecimals(value, 1), 15, 0, separator);
    };
    return "; рабочая точка вентилятора: L = " + number(point->flow) +
           " м³/ч, P = " + number(point->pressure) + " Па" +
           (point->inRange ? "" : " (вне характеристики)");
}

void NetworkWindowLogic::SetActualFlows(std::optional<ActualFlowOptions> options) {
    actualMode_ = std::move(options);
    Recalculate(false);
}

std::string NetworkWindowLogic::FindActualFlows(const NetworkCatalogues& catalogues,
                                                bool rowsRead) {
    actual_.reset();
    if (!actualMode_ || !rowsRead || !result_.computed) {
        return {};
    }
    actual_ = CalculateActualFlows(project_, result_, catalogues, expressions_, *actualMode_);
    if (actual_->solved) {
        return {};
    }
    return "; фактические расходы не найдены: " +
           (actual_->issues.empty() ? std::string() : actual_->issues.front().text);
}

} // namespace flowsizer
