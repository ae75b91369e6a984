// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// Runs inside the game's script before the game starts (linked with --pre-js).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // The settings folder lives in the page's IndexedDB storage: read it back before the game
  // starts, and copy it there after each write (toyshopKeepSettings, called by the game).
  FS.mkdir('/settings');
  FS.mount(IDBFS, {}, '/settings');
  addRunDependency('toyshop-settings');
  FS.syncfs(true, function (err) {
    if (err) console.warn('toyshop: the saved settings cannot be read (' + err + '); starting afresh');
    removeRunDependency('toyshop-settings');
  });

  // Files the page hands to the game before it starts ({url, path}): a test run's scenario.
  (Module.toyshopFiles || []).forEach(function (file) {
    var dep = 'toyshop-file ' + file.path;
    addRunDependency(dep);
    fetch(file.url).then(function (response) {
      if (!response.ok) throw new Error(file.url + ': HTTP ' + response.status);
      return response.arrayBuffer();
    }).then(function (data) {
      var dir = file.path.substring(0, file.path.lastIndexOf('/'));
      if (dir) FS.mkdirTree(dir);
      FS.writeFile(file.path, new Uint8Array(data));
      removeRunDependency(dep);
    }).catch(function (e) {
      console.warn('toyshop: ' + e.message);
      removeRunDependency(dep);  // the game then says that it cannot read the file
    });
  });
});

(function () {
  var busy = false, again = false;
  Module.toyshopKeepSettings = function () {
    if (busy) { again = true; return; }  // one copy at a time; the last write is copied after
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.warn('toyshop: the settings cannot be kept (' + err + ')');
      if (again) { again = false; Module.toyshopKeepSettings(); }
    });
  };
})();
