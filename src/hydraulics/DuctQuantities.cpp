// Material quantities of rectangular and round duct runs.
#include "DuctQuantities.h"

#include <numbers>

namespace flowsizer {
namespace {

// Computes metal, coating and paint quantities as a cross-section figure times the run length.
// Each layer widens a section by twice its thickness, once on either side. The functions share no
// state and check only for a missing coating.
constexpr double kPi = std::numbers::pi;

double Sqr(double x) {
    return x * x;
}

} // namespace

double RectangularMetalMass(double a, double b, double sheetThickness, double length,
                            double metalDensity) {
    // Outer rectangle less the free section: 0.2 x 0.1 m in 0.001 m sheet leaves 0.000604 m² of
    // metal, about 4.77 kg per metre at 7900 kg/m³.
    return ((a + 2 * sheetThickness) * (b + 2 * sheetThickness) - a * b) * length * metalDensity;
}

double RoundMetalMass(double diameter, double sheetThickness, double length, double metalDensity) {
    // The difference of squares reduces to 4 * diameter * sheetThickness, so this is the
    // circumference times the thickness.
    return kPi / 4 * (Sqr(diameter + sheetThickness) - Sqr(diameter - sheetThickness)) * length *
           metalDensity;
}

double RectangularCoatingArea(double a, double b, double sheetThickness, double coatingThickness,
                              double length) {
    // Without this test a zero thickness would yield the bare sheet's surface, which is the paint
    // area.
    if (coatingThickness == 0) {
        return 0;
    }
    return (a + b + 4 * sheetThickness + 4 * coatingThickness) * 2 * length;
}

double RoundCoatingArea(double diameter, double sheetThickness, double coatingThickness,
                        double length) {
    if (coatingThickness == 0) {
        return 0;
    }
    return kPi * (diameter + 2 * sheetThickness + 2 * coatingThickness) * length;
}

double RectangularCoatingVolume(double a, double b, double sheetThickness, double coatingThickness,
                                double length) {
    // Needs no test for zero coating: the two products are then equal and cancel.
    return ((a + 2 * sheetThickness + 2 * coatingThickness) *
                (b + 2 * sheetThickness + 2 * coatingThickness) -
            (a + 2 * sheetThickness) * (b + 2 * sheetThickness)) *
           length;
}

double RoundCoatingVolume(double diameter, double sheetThickness, double coatingThickness,
                          double length) {
    // The inner circle is subtracted below, so without this test an uncoated duct would report the
    // volume of its sheet.
    if (coatingThickness == 0) {
        return 0;
    }
    return kPi / 4 * (Sqr(diameter + 2 * sheetThickness + 2 * coatingThickness) - Sqr(diameter)) *
           length;
}

double RectangularPaintArea(double a, double b, double sheetThickness, double length) {
    return (a + b + 4 * sheetThickness) * 2 * length;
}

double RoundPaintArea(double diameter, double sheetThickness, double length) {
    return kPi * (diameter + 2 * sheetThickness) * length;
}

} // namespace flowsizer
