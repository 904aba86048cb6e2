// The formulas of the notes, written once for the main window's note and the network's.
#include "NoteFormulas.h"

#include "platform/DecimalSeparators.h"

namespace flowsizer {
namespace {

// Supplies the formula lines that notes quote, as two fixed lists of UTF-8 text. Both lists are
// written with a decimal point and pass through one helper that swaps in the user's separator, so
// a new formula belongs inside that call.
std::vector<std::string> WithUserSeparators(std::vector<std::string> formulas) {
    for (std::string& formula : formulas) {
        formula = WithUserSeparator(std::move(formula));
    }
    return formulas;
}

} // namespace

// The order follows the calculation: Re needs De and V, λ needs Re, R needs λ and Pd, and P needs
// R.
std::vector<std::string> DuctFormulas() {
    return WithUserSeparators({
        "ρ = 0.4643·p / 1.33 / (t + 273) − 0.002 — плотность воздуха, кг/м3",
        "F = A·B, De = 2·A·B / (A + B) — прямоугольный; F = π·D²/4, De = D — круглый",
        "V = Q / (3600·F) — скорость воздуха, м/с",
        "Re = V·De / ν, ν = 15·10⁻⁶ м²/с — число Рейнольдса",
        "λ = 0.11·(Δ/De + 68/Re)^0.25 — коэффициент трения по формуле Альтшуля",
        "Pd = ρ·V²/2 — динамическое давление, Па",
        "R = λ·Pd / De — удельные потери давления на трение, Па/м",
        "P = Pd·ΣКМС + R·L + Pдоп — полные потери давления, Па",
        "ΔPгр = H·9.81·(ρн − ρ) — гравитационное давление, Па",
    });
}

// With 100 Pa at the reference branch and 80 Pa at the other, the imbalance is 0.2; at Pd = 10 Pa
// the diaphragm needs ζд = 2.
std::vector<std::string> NetworkFormulas() {
    return WithUserSeparators({
        "Z = Pd·ΣКМС — потери давления в местных сопротивлениях, ΔP = R·l + Z + Pдоп = P, Па",
        "ΣΔP = ΔP + max ΣΔP участков, подходящих к началу участка — потери от дальнего конца, Па",
        "Невязка = (ΣΔPоп − ΣΔPв) / ΣΔPоп — ответвления к опорной ветви узла",
        "ζд = (ΣΔPоп − ΣΔPв) / Pd — КМС диафрагмы на первом участке ответвления",
        "((1 − f) + 0.707·(1 − f)^0.375)² / f² = ζд, f = F0/F, d0 = D·√f — диафрагма с острыми "
        "краями",
    });
}

} // namespace flowsizer
