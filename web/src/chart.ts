// The friction chart drawn as SVG from the chart model the module builds (the window's own):
// both axes logarithmic, the round ducts' curves, the velocity lines and the grid's ducts.
import { escapeHtml } from "./network";

type Point = [number, number]; // flow m³/h, loss Pa/m

interface Axis {
  title: string;
  grid: { value: number; major: boolean; label: string }[];
}

export interface FrictionChart {
  title: string;
  flow: [number, number];
  loss: [number, number];
  flowAxis: Axis;
  lossAxis: Axis;
  diameters: { label: string; points: Point[] }[];
  velocities: { label: string; points: Point[] }[];
  marks: { round: boolean; point: Point; label: string }[];
}

const kWidth = 900;
const kHeight = 640;
const kMargin = { left: 64, right: 20, top: 36, bottom: 48 };

export function chartSvg(chart: FrictionChart): string {
  const plotWidth = kWidth - kMargin.left - kMargin.right;
  const plotHeight = kHeight - kMargin.top - kMargin.bottom;
  const log = Math.log10;
  const x = (flow: number) =>
    kMargin.left + ((log(flow) - log(chart.flow[0])) / (log(chart.flow[1]) - log(chart.flow[0]))) * plotWidth;
  const y = (loss: number) =>
    kMargin.top + plotHeight - ((log(loss) - log(chart.loss[0])) / (log(chart.loss[1]) - log(chart.loss[0]))) * plotHeight;
  const path = (points: Point[]) =>
    points.map(([flow, loss], i) => `${i === 0 ? "M" : "L"}${x(flow).toFixed(1)},${y(loss).toFixed(1)}`).join("");
  const text = (px: number, py: number, label: string, extra = "") =>
    `<text x="${px.toFixed(1)}" y="${py.toFixed(1)}"${extra}>${escapeHtml(label)}</text>`;
  const parts: string[] = [];
  parts.push(`<clipPath id="plot"><rect x="${kMargin.left}" y="${kMargin.top}" width="${plotWidth}" height="${plotHeight}"/></clipPath>`);
  for (const line of chart.flowAxis.grid) {
    parts.push(`<line class="${line.major ? "major" : "minor"}" x1="${x(line.value)}" x2="${x(line.value)}" y1="${kMargin.top}" y2="${kMargin.top + plotHeight}"/>`);
    if (line.label) parts.push(text(x(line.value), kMargin.top + plotHeight + 16, line.label, ' text-anchor="middle"'));
  }
  for (const line of chart.lossAxis.grid) {
    parts.push(`<line class="${line.major ? "major" : "minor"}" x1="${kMargin.left}" x2="${kMargin.left + plotWidth}" y1="${y(line.value)}" y2="${y(line.value)}"/>`);
    if (line.label) parts.push(text(kMargin.left - 6, y(line.value) + 4, line.label, ' text-anchor="end"'));
  }
  parts.push('<g clip-path="url(#plot)">');
  for (const curve of chart.diameters) {
    parts.push(`<path class="diameter" d="${path(curve.points)}"/>`);
    const last = curve.points[curve.points.length - 1];
    if (last) parts.push(text(x(last[0]) + 2, y(last[1]) - 2, curve.label, ' class="diameter-label"'));
  }
  for (const line of chart.velocities) {
    parts.push(`<path class="velocity" d="${path(line.points)}"/>`);
    const first = line.points[0];
    if (first) parts.push(text(x(first[0]) + 2, y(first[1]) + 12, line.label, ' class="velocity-label"'));
  }
  for (const mark of chart.marks) {
    const [px, py] = [x(mark.point[0]), y(mark.point[1])];
    parts.push(mark.round ? `<circle class="mark" cx="${px}" cy="${py}" r="5"/>` : `<rect class="mark" x="${px - 5}" y="${py - 5}" width="10" height="10"/>`);
    parts.push(text(px + 8, py - 6, mark.label, ' class="mark-label"'));
  }
  parts.push("</g>");
  parts.push(`<rect class="frame" x="${kMargin.left}" y="${kMargin.top}" width="${plotWidth}" height="${plotHeight}"/>`);
  parts.push(text(kWidth / 2, 22, chart.title, ' text-anchor="middle" class="title"'));
  parts.push(text(kMargin.left + plotWidth / 2, kHeight - 10, chart.flowAxis.title, ' text-anchor="middle"'));
  parts.push(text(16, kMargin.top + plotHeight / 2, chart.lossAxis.title, ` text-anchor="middle" transform="rotate(-90 16 ${kMargin.top + plotHeight / 2})"`));
  return `<svg class="friction-chart" xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${kWidth} ${kHeight}" width="${kWidth}" height="${kHeight}">${parts.join("")}</svg>`;
}
