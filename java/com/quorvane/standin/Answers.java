package com.quorvane.standin;

import com.quorvane.engine.Player;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.LinkedBlockingQueue;

/** Sends an SDK's answers to its callback object as the real one would: in order, and from a thread of its own. */
public final class Answers {
    private final BlockingQueue<String> pending = new LinkedBlockingQueue<>();
    private volatile String objectName;
    private volatile String method;

    /** While the system property "ruvuvude.sdkFailure" is set, requests fail with its text. Otherwise null. */
    public static String failure() {
        return System.getProperty("ruvuvude.sdkFailure");
    }

    /** Answers wait until this has been called. */
    public void sendTo(String objectName, String method) {
        boolean first = this.objectName == null;
        this.objectName = objectName;
        this.method = method;
        if (first) new Courier().start();
    }

    public void send(String function, String parameter) {
        send(function, "callbackMessageKeyParameter", parameter);
    }

    public void send(String function, String key, String value) {
        pending.add("{\"callbackMessageKeyFunctionName\":" + Json.value(function) + ","
                + Json.value(key) + ":" + Json.value(value) + "}");
    }

    private final class Courier extends Thread {
        Courier() {
            setDaemon(true);
        }

        @Override
        public void run() {
            try {
                while (true) {
                    String message = pending.take();
                    Player.sendMessage(objectName, method, message);
                }
            } catch (InterruptedException e) {
                interrupt();
            }
        }
    }
}
