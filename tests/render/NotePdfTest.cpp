// Printed notes read back by pdftotext: the title, the inputs and the results in order,
// an error shown instead of stale values, and a long table on several pages with its
// header and the page number on each.
#include "PdfText.h"
#include "app/duct/FormFixture.h"

#include "app/duct/DuctNote.h"
#include "platform/Errors.h"
#include "render/NotePdf.h"

#include <string>
#include <vector>

namespace flowsizer {
namespace {

class NotePdfTest : public FormFixture {
protected:
    NoteDocument Note() { return DuctNote(Form().Logic().GetForm(), "01.02.2026"); }
};

TEST_F(NotePdfTest, TitleInputsAndResultsInOrder) {
    StartWorkedRun();
    Form().Edit("PdopLe", "2+3");
    const std::string text = PdfText(NotePdf(Note()));
    // The worked values of both columns with Pdop = 5 Pa.
    ExpectInOrder(text, {"Расчётная записка",
                         "Подбор сечения воздуховода",
                         "Дата: 01.02.2026",
                         "Температура внутреннего воздуха t,[°C]",
                         "20",
                         "20",
                         "Барометрическое давление p,[гПа]",
                         "990",
                         "990",
                         "Плотность внутреннего воздуха ρ,[кг/м3]",
                         "1.1775",
                         "Расход воздуха Q,[м3/ч]",
                         "1000",
                         "1000",
                         "Длина участка L,[м]",
                         "10",
                         "10",
                         "Сумма коэффициентов местных сопротивлений ΣКМС",
                         "1",
                         "1",
                         "Дополнительное давление Pдоп,[Па]",
                         "2+3",
                         "5",
                         "Размер прямоугольного воздуховода AxB,[мм]",
                         "200x300",
                         "Диаметр круглого воздуховода D,[мм]",
                         "250",
                         "формуле Альтшуля",
                         "Метод подбора",
                         "По макс. скорости",
                         "Параметр",
                         "Прямоугольный",
                         "Круглый",
                         "V,[м/с]",
                         "4.63",
                         "5.66",
                         "R,[Па/м]",
                         "1.11",
                         "1.518",
                         "De,[м]",
                         "0.24",
                         "0.25",
                         "Pd,[Па]",
                         "12.619",
                         "18.85",
                         "P,[Па]",
                         "28.675",
                         "39.033",
                         "m,[кг]",
                         "79.316",
                         "62.046",
                         "Площадь окраски,[м2]",
                         "10.08",
                         "7.917",
                         "Площадь живого сеч-я,[м2]",
                         "0.06",
                         "0.049",
                         "Гравитационное давление"});
    EXPECT_NE(text.find("Страница 1 из"), std::string::npos);
}

TEST_F(NotePdfTest, AFieldInErrorPrintsItsTextAndErrorInsteadOfTheGridsValues) {
    StartWorkedRun();
    Form().Edit("KMSLe", "2+");
    const std::string text = PdfText(NotePdf(Note()));
    ExpectInOrder(text, {"Сумма коэффициентов местных сопротивлений ΣКМС", "2+",
                         "ошибка:", "Результаты не рассчитаны", "«2+»"});
    EXPECT_EQ(text.find("23.675"), std::string::npos) << text;
}

TEST_F(NotePdfTest, ALongTableBreaksAcrossPagesWithItsHeaderOnEach) {
    NoteDocument note{"Расчётная записка", "Проверка таблицы", "01.02.2026", {}};
    note.AddHeading("1. Участки");
    ReportTable table{"", {"Участок", "Расход,[м3/ч]", "Потери,[Па]"}, {}};
    for (int i = 1; i <= 150; ++i) {
        table.rows.push_back(
            {"Участок-" + std::to_string(i), std::to_string(100 * i), std::to_string(i) + ".5"});
    }
    note.AddTable(table);
    note.AddParagraph("Конец таблицы");
    const QByteArray pdf = NotePdf(note);

    const std::string all = PdfText(pdf);
    const int pages = PageCount(all);
    ASSERT_GE(pages, 3);
    std::vector<std::string> order;
    for (const auto& row : table.rows) {
        order.push_back(row[0] + " ");
        order.push_back(row[1]);
    }
    order.push_back("Конец таблицы");
    ExpectInOrder(all, order);

    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const std::string text = PdfText(pdf, page, page);
        ExpectInOrder(text, {"Расчётная записка: Проверка таблицы", "Участок", "Расход,[м3/ч]",
                             "Потери,[Па]", "Участок-",
                             "Страница " + std::to_string(page) + " из " + std::to_string(pages)});
    }
}

TEST_F(NotePdfTest, APdfThatCannotBeWrittenLeavesTheOldFile) {
    StartWorkedRun();
    WriteFile("note.pdf", "old");
    WriteNotePdf(Note(), folder_ / "note.pdf");
    EXPECT_EQ(ReadFile("note.pdf").substr(0, 5), "%PDF-");

    std::filesystem::create_directory(folder_ / "taken");
    WriteFile("taken/kept.txt", "old");
    EXPECT_THROW(WriteNotePdf(Note(), folder_ / "taken"), EInOutError);
    EXPECT_THROW(WriteNotePdf(Note(), folder_ / "missing" / "note.pdf"), EInOutError);
    EXPECT_EQ(ReadFile("taken/kept.txt"), "old");
}

} // namespace
} // namespace flowsizer
