// One results column: geometry, flow state, total loss, then the material quantities.
#include "DuctResults.h"

#include "DuctFlow.h"
#include "DuctGeometry.h"
#include "DuctLosses.h"
#include "DuctQuantities.h"

namespace flowsizer {

// Fills one results column from a cross-section, a wall material and the run's shared inputs. Area
// and equivalent diameter come first because the flow state is computed from them, and the total
// loss in turn needs the flow state. The material quantities depend only on dimensions and metal
// density, not on the flow. Rows hands the values out by position, V at 0 to F at 9, and the
// decimals tables are indexed the same way, so a reordering must touch them together.
std::array<double, 10> TDuctResults::Rows() const {
    return {V, R, De, Pd, P, Mass, CoatingArea, CoatingVolume, PaintArea, F};
}

TDuctResults RectangularDuctResults(double a, double b, const TDuctMaterial& material,
                                    const DuctRun& run) {
    TDuctResults results;
    results.F = RectangularArea(a, b);
    results.De = RectangularEquivalentDiameter(a, b);
    const TDuctFlow flow = DuctFlow(run.Q, results.F, results.De, material.Roughness, run.Density);
    results.V = flow.V;
    results.R = flow.R;
    results.Pd = flow.Pd;
    results.P = TotalLoss(flow, run.SumKms, run.Length, run.Pdop);
    // A material with metal density 0 gives a mass of 0 here, whatever the sheet thickness.
    results.Mass =
        RectangularMetalMass(a, b, run.SheetThickness, run.Length, material.MetalDensity);
    results.CoatingArea =
        RectangularCoatingArea(a, b, run.SheetThickness, run.CoatingThickness, run.Length);
    results.CoatingVolume =
        RectangularCoatingVolume(a, b, run.SheetThickness, run.CoatingThickness, run.Length);
    results.PaintArea = RectangularPaintArea(a, b, run.SheetThickness, run.Length);
    return results;
}

TDuctResults RoundDuctResults(double diameter, const TDuctMaterial& material, const DuctRun& run) {
    TDuctResults results;
    results.F = RoundArea(diameter);
    // For a circle the hydraulic diameter is the diameter itself, so no conversion is needed
    // before the friction formula.
    results.De = diameter;
    const TDuctFlow flow = DuctFlow(run.Q, results.F, results.De, material.Roughness, run.Density);
    results.V = flow.V;
    results.R = flow.R;
    results.Pd = flow.Pd;
    results.P = TotalLoss(flow, run.SumKms, run.Length, run.Pdop);
    results.Mass = RoundMetalMass(diameter, run.SheetThickness, run.Length, material.MetalDensity);
    results.CoatingArea =
        RoundCoatingArea(diameter, run.SheetThickness, run.CoatingThickness, run.Length);
    results.CoatingVolume =
        RoundCoatingVolume(diameter, run.SheetThickness, run.CoatingThickness, run.Length);
    results.PaintArea = RoundPaintArea(diameter, run.SheetThickness, run.Length);
    return results;
}

} // namespace flowsizer
