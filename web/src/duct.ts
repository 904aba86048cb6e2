// «Подбор воздуховода»: the main window's calculation of one duct over its logic in the
// module. A field's edit is a step of the window; the fields and the results grid show the
// state that comes back, so every field takes an expression as in the window.
import { chartSvg, FrictionChart } from "./chart";
import { FlowsizerModule, MainWindowHandle } from "./module";
import { escapeHtml, listOf } from "./network";

// The window's fields with their captions, in the order of its input panel.
const kFields: [string, string][] = [
  ["Qedit", "Расход воздуха, м³/ч"],
  ["LEdit", "Расход воздуха, л/с"],
  ["LLe", "Длина, м"],
  ["KMSLe", "Сумма коэф.мест. сопр.(КМС)"],
  ["PdopLe", "Дополнительное давление, Па"],
  ["tEdit", "Температура воздуха внутри помещения, °С"],
  ["OutTempLe", "Температура снаружи, °С"],
  ["VEdit", "Максимальная скорость, м/с"],
  ["PBarEdit", "Барометрическое давление, гПа"],
];
// The sizes and materials of the two ducts that the results grid compares.
const kChoices: [string, string][] = [
  ["DuctCb", "Прямоугольный, мм"],
  ["MaterialCb", "Материал"],
  ["DEdit", "Круглый, мм"],
  ["MaterialDCb", "Материал"],
];

export class DuctView {
  private readonly window: MainWindowHandle;
  private chartShown = "";
  private boxesSeen = 0;

  constructor(
    module: FlowsizerModule,
    private readonly root: HTMLElement,
  ) {
    this.window = new module.MainWindow();
    this.build();
    this.render();
  }

  run(step: string): void {
    const failure = this.window.run(step);
    if (failure) {
      this.message(failure);
    }
    this.render();
  }

  // The window's state: control name to value, then the boxes shown in order.
  state(): { values: Map<string, string>; boxes: string[] } {
    const values = new Map<string, string>();
    const boxes: string[] = [];
    for (const line of listOf(this.window.output())) {
      const equals = line.indexOf("=");
      if (/^(box|error|ask|beep)/.test(line) || equals < 0) {
        boxes.push(line);
      } else {
        values.set(line.slice(0, equals), line.slice(equals + 1));
      }
    }
    return { values, boxes };
  }

  private build(): void {
    const field = ([name, caption]: [string, string], list = false) =>
      `<label class="field"><span>${escapeHtml(caption)}</span>` +
      `<input id="duct-${name}" data-name="${name}"${list ? ` list="duct-${name}-items"` : ""}>` +
      (list ? `<datalist id="duct-${name}-items"></datalist>` : "") +
      `</label>`;
    this.root.innerHTML = `
      <div class="duct">
        <div class="duct-fields">${kFields.map((f) => field(f)).join("")}
          <button id="duct-find">Подбор размера</button>
        </div>
        <div class="duct-results">
          <div class="duct-choices">${kChoices.map((f) => field(f, true)).join("")}</div>
          <table class="duct-grid" id="duct-grid"></table>
          <div class="messages" id="duct-messages"></div>
          <div id="duct-chart"></div>
        </div>
      </div>`;
    this.root.addEventListener("input", (event) => {
      const input = event.target as HTMLInputElement;
      if (input.dataset.name) {
        this.run(`${input.dataset.name}=${input.value}`);
      }
    });
    this.root.querySelector("#duct-find")!.addEventListener("click", () => {
      this.run("click:FindSizesBtn");
    });
  }

  private message(text: string): void {
    const box = this.root.querySelector("#duct-messages")!;
    box.textContent = text;
  }

  private render(): void {
    const { values, boxes } = this.state();
    if (boxes.length > this.boxesSeen) {
      this.message(boxes[boxes.length - 1].replace(/^(box|error|ask): /, ""));
    }
    this.boxesSeen = boxes.length;
    for (const [name] of [...kFields, ...kChoices]) {
      const input = this.root.querySelector(`#duct-${name}`) as HTMLInputElement;
      const value = values.get(name) ?? "";
      if (document.activeElement !== input && input.value !== value) {
        input.value = value;
      }
      input.disabled = values.get(`${name}.enabled`) === "0";
      const items = this.root.querySelector(`#duct-${name}-items`);
      const list = values.get(`${name}.items`);
      if (items && list !== undefined && items.getAttribute("data-items") !== list) {
        items.setAttribute("data-items", list);
        items.innerHTML = list
          .split("|")
          .map((item) => `<option value="${escapeHtml(item)}">`)
          .join("");
      }
    }
    const grid = this.root.querySelector("#duct-grid") as HTMLTableElement;
    let rows = "";
    for (let r = 0; values.has(`DuctSG[${r}][0]`); ++r) {
      const cell = (c: number) => escapeHtml(values.get(`DuctSG[${r}][${c}]`) ?? "");
      const tag = r === 0 ? "th" : "td";
      rows += `<tr><${tag}>${cell(0)}</${tag}><${tag}>${cell(1)}</${tag}><${tag}>${cell(2)}</${tag}></tr>`;
    }
    if (grid.innerHTML !== rows) {
      grid.innerHTML = rows;
    }
    const chart = this.window.frictionChart();
    if (chart !== this.chartShown) {
      this.chartShown = chart;
      this.root.querySelector("#duct-chart")!.innerHTML = chart
        ? chartSvg(JSON.parse(chart) as FrictionChart)
        : "";
    }
  }
}
