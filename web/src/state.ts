// The network window's state as the module's headless window reports it, line by line.
export interface NetworkCell {
  text: string;
  alert: boolean; // an unbalanced imbalance, a reversed flow
}

export interface NetworkRow {
  main: boolean; // on the main path
  cells: NetworkCell[];
  tips: string[];
}

export interface NetworkState {
  notices: string[]; // the boxes shown, questions asked and files chosen, in order
  caption: string;
  status: string;
  summary: string;
  undo: boolean;
  redo: boolean;
  rows: NetworkRow[];
}

export function readNetworkState(lines: string[]): NetworkState {
  const state: NetworkState = {
    notices: [],
    caption: "",
    status: "",
    summary: "",
    undo: false,
    redo: false,
    rows: [],
  };
  for (const line of lines) {
    const row = /^net\.(row|main|tip)\[(\d+)\]=(.*)$/s.exec(line);
    if (row) {
      const index = Number(row[2]) - 1;
      if (row[1] === "tip") {
        state.rows[index].tips = row[3].split(" | ");
      } else {
        state.rows[index] = { main: row[1] === "main", cells: cellsOf(row[3]), tips: [] };
      }
      continue;
    }
    const control = /^net\.(\w+)=(.*)$/s.exec(line);
    if (!control) {
      const notice = /^net\.((box|error|ask|file): .*)$/s.exec(line);
      if (notice) {
        state.notices.push(notice[1]);
      }
      continue;
    }
    const [, name, value] = control;
    if (name === "NetworkForm") state.caption = value;
    else if (name === "StatusLabel") state.status = value;
    else if (name === "SummaryLabel") state.summary = value;
    else if (name === "UndoAction") state.undo = value === "1";
    else if (name === "RedoAction") state.redo = value === "1";
  }
  return state;
}

function cellsOf(joined: string): NetworkCell[] {
  return joined.split(" | ").map((text) =>
    text.endsWith("!") ? { text: text.slice(0, -1), alert: true } : { text, alert: false },
  );
}
