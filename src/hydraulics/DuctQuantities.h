// Sheet-metal mass, coating area and volume, and paint area of a duct run.
#pragma once

namespace flowsizer {

// All lengths in metres: sides a, b or the diameter, the sheet thickness, the coating
// thickness and the run length; metalDensity in kg/m³.

// The sheet lies outside the a x b section.
double RectangularMetalMass(double a, double b, double sheetThickness, double length,
                            double metalDensity);
// The sheet is centred on the diameter.
double RoundMetalMass(double diameter, double sheetThickness, double length, double metalDensity);

// Outer surface of the coating over the sheet; 0 without a coating.
double RectangularCoatingArea(double a, double b, double sheetThickness, double coatingThickness,
                              double length);
double RoundCoatingArea(double diameter, double sheetThickness, double coatingThickness,
                        double length);

double RectangularCoatingVolume(double a, double b, double sheetThickness, double coatingThickness,
                                double length);
// Counts the coating from the inner circle of the duct, not from the outer face of the sheet.
double RoundCoatingVolume(double diameter, double sheetThickness, double coatingThickness,
                          double length);

// Outer surface of the sheet.
double RectangularPaintArea(double a, double b, double sheetThickness, double length);
double RoundPaintArea(double diameter, double sheetThickness, double length);

} // namespace flowsizer
