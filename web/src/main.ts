// The page: two tabs over the module, as the desktop program's two windows, and the
// decimal separator kept in the browser's storage.
import { DuctView } from "./duct";
import { NetworkView } from "./network";

const kSeparatorKey = "flowsizer.decimalSeparator";

async function start(): Promise<void> {
  const module = await FlowsizerModule();
  const separator = localStorage.getItem(kSeparatorKey) ?? ",";
  module.setDecimalSeparator(separator);
  const network = new NetworkView(module, document.getElementById("network")!);
  const duct = new DuctView(module, document.getElementById("duct")!);
  const choice = document.getElementById("separator") as HTMLSelectElement;
  choice.value = separator;
  choice.addEventListener("change", () => {
    localStorage.setItem(kSeparatorKey, choice.value);
    location.reload();
  });
  for (const tab of document.querySelectorAll<HTMLButtonElement>(".tabs button")) {
    tab.addEventListener("click", () => {
      for (const other of document.querySelectorAll(".tabs button, .page")) {
        other.classList.remove("active");
      }
      tab.classList.add("active");
      document.getElementById(tab.dataset.page!)!.classList.add("active");
    });
  }
  // The browser tests reach the views through this.
  Object.assign(window, { flowsizer: { module, network, duct } });
  document.body.dataset.ready = "1";
}

void start();
