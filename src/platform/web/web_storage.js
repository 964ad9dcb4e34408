// The game directory /vor: kept in IndexedDB when the browser allows it, else in memory alone.
// Runs before the game starts: loads the kept files, then puts the screen images beside them.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var page = Module['vorPage'];
  var dir = '/vor';
  addRunDependency('vor-directory');
  FS.mkdir(dir);

  function ready() {
    page.loadImages(function (name, bytes) { FS.writeFile(dir + '/' + name, bytes); }, function () {
      FS.chdir(dir);
      removeRunDependency('vor-directory');
      page.loadLater(function (name, bytes) { FS.writeFile(dir + '/' + name, bytes); });
    });
  }

  function inMemory() {
    try { FS.unmount(dir); } catch (e) { /* not mounted */ }
    FS.mount(MEMFS, {}, dir);
    page.storageUnavailable();
    ready();
  }

  // A sync that fails later (the quota) leaves the game playing in memory, and says so.
  var sync = IDBFS.syncfs;
  IDBFS.syncfs = function (mount, populate, callback) {
    sync.call(IDBFS, mount, populate, function (error) {
      if (error) page.storageUnavailable();
      callback(null);
    });
  };

  // Each sync's transaction is complete only once it is on disk, where the browser can promise that.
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
      callback(error, db);
    });
  };

  if (typeof indexedDB === 'undefined') { inMemory(); return; }
  try {
    FS.mount(IDBFS, {}, dir);
  } catch (e) { inMemory(); return; }
  sync.call(IDBFS, FS.lookupPath(dir).node.mount, true, function (error) {
    if (error) { inMemory(); return; }
    ready();
  });
});
