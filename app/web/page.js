// The page around the game: mounts the browser's storage for the saves, passes the command line,
// makes the browser's back button the phone's back key, and shows loading and errors.
"use strict";

const statusText = document.getElementById("status");
const showStatus = (text) => {
  statusText.textContent = text;
  statusText.style.display = text ? "flex" : "none";
};

// "?autoplay" lets the stand-in player play the battles (as --autoplay does), each summed up as
// --report does; the page reads the summary through zd_battle_report.
const gameArguments = ["--content", "/content", "--data-dir", "/data/zone-defence"];
if (new URLSearchParams(location.search).has("autoplay"))
  gameArguments.push("--autoplay", "--report", "/tmp/battle-report.json");

var Module = {
  canvas: document.getElementById("canvas"),
  // The saves live in IndexedDB, mounted at /data before the game starts.
  arguments: gameArguments,
  preRun: [
    () => {
      FS.mkdir("/data");
      FS.mount(IDBFS, {}, "/data");
      addRunDependency("saves");
      FS.syncfs(true, (error) => {
        if (error) console.error("cannot read the saves from the browser's storage: " + error);
        removeRunDependency("saves");
      });
    },
  ],
  // main() has set the frame loop going: the page may call the game from now on.
  postRun: [() => { Module.zdRunning = true; }],
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  setStatus: (text) => showStatus(text ? "加载中…" : ""),
  onRuntimeInitialized: () => showStatus(""),
  onAbort: (what) => showStatus("出错了: " + what),
  zdEnded: () => showStatus("游戏已退出"),
};

// The back button closes the topmost dialog, as a phone's back key does: a history entry is kept
// for the game to catch, and put back after each press.
history.pushState({ game: true }, "");
window.addEventListener("popstate", () => {
  if (Module._zd_back_key) Module._zd_back_key();
  history.pushState({ game: true }, "");
});
