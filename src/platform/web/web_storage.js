// The game directory /vor: kept in IndexedDB when the browser allows it, else in memory alone.
// Runs before the game starts: loads the kept files, then puts the screen images beside them.
//
// A file's sync does not wait for IndexedDB: the files changed since the last store go to it in one
// transaction, committed at once, each time the game goes back to waiting (page.storeChanges). So a
// page closed, frozen or discarded right after a save still keeps it, the game never sleeps inside a
// save, and the directory changes all at once or not at all. The screen images and the coach's
// table come with the site at every load and are not stored.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var page = Module['vorPage'];
  var dir = '/vor';
  var siteFiles = {};  // path: true for the files the page brings
  var stored = null;   // path: time of change, as IndexedDB has it; null when that is not known
  var changed = false;
  var mount = null, database = null;
  addRunDependency('vor-directory');
  FS.mkdir(dir);

  function bring(name, bytes) {
    siteFiles[dir + '/' + name] = true;
    FS.writeFile(dir + '/' + name, bytes);
  }

  function ready() {
    page.loadImages(bring, function () {
      FS.chdir(dir);
      removeRunDependency('vor-directory');
      page.loadLater(bring);
    });
  }

  function inMemory() {
    try { FS.unmount(dir); } catch (e) { /* not mounted */ }
    FS.mount(MEMFS, {}, dir);
    database = null;
    page.storageUnavailable();
    ready();
  }

  // The player's files as they are now: each path's time of change.
  function localTimes() {
    var times = {};
    IDBFS.getLocalSet(mount, function (error, set) {
      if (error) return;
      Object.keys(set.entries).forEach(function (path) {
        if (!siteFiles[path]) times[path] = set.entries[path]['timestamp'].getTime();
      });
    });
    return times;
  }

  function storeAll(files, now, known) {
    var puts = Object.keys(now).filter(function (path) { return !known || known[path] !== now[path]; });
    var gone = known ? Object.keys(known).filter(function (path) { return !(path in now); }) : [];
    if (known && !puts.length && !gone.length) return false;
    if (!known) files.clear();
    puts.forEach(function (path) {
      IDBFS.loadLocalEntry(path, function (error, entry) { if (!error) files.put(entry, path); });
    });
    gone.forEach(function (path) { files.delete(path); });
    return true;
  }

  // A transaction that fails leaves IndexedDB as it was before it: the next one writes the whole set.
  page.storeChanges = function () {
    if (!changed || !database) return;
    changed = false;
    var now = localTimes();
    try {
      var transaction = database.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      if (!storeAll(transaction.objectStore(IDBFS.DB_STORE_NAME), now, stored)) return;
      transaction.onabort = function () {
        stored = null;
        changed = true;
        page.storageUnavailable();
      };
      if (transaction.commit) transaction.commit();
      stored = now;
    } catch (e) {
      stored = null;
      page.storageUnavailable();
    }
  };

  var sync = IDBFS.syncfs;
  IDBFS.syncfs = function (mountAt, populate, callback) {
    if (populate) return sync.call(IDBFS, mountAt, populate, callback);
    changed = true;
    callback(null);
  };

  // Each transaction is complete only once it is on disk, where the browser can promise that.
  var getDB = IDBFS.getDB;
  IDBFS.getDB = function (name, callback) {
    getDB.call(IDBFS, name, function (error, db) {
      if (db && !db.vorDurable) {
        var transaction = db.transaction;
        db.transaction = function (stores, mode) {
          return transaction.call(db, stores, mode, { durability: 'strict' });
        };
        db.vorDurable = true;
      }
      database = db || null;
      callback(error, db);
    });
  };

  if (typeof indexedDB === 'undefined') { inMemory(); return; }
  try {
    FS.mount(IDBFS, {}, dir);
  } catch (e) { inMemory(); return; }
  mount = FS.lookupPath(dir).node.mount;
  sync.call(IDBFS, mount, true, function (error) {
    if (error) { inMemory(); return; }
    stored = localTimes();
    ready();
  });
});
