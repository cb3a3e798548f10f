<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Quillbook</name>
    <message>
        <source>Please re-enter your password.</source>
        <translation>Veuillez saisir à nouveau votre mot de passe.</translation>
    </message>
    <message>
        <source>Password Error</source>
        <translation>Erreur de mot de passe</translation>
    </message>
    <message>
        <source>You didn&apos;t change anything.</source>
        <translation>Vous n&apos;avez rien modifié.</translation>
    </message>
    <message>
        <source>Nothing changed</source>
        <translation>Aucune modification</translation>
    </message>
    <message>
        <source>You did not enter your correct current password.  As a security precaution, you will need to reopen your diary and try again.</source>
        <translation>Le mot de passe actuel saisi est incorrect. Par précaution, vous devez rouvrir votre journal et réessayer.</translation>
    </message>
    <message>
        <source>Invalid Current Password</source>
        <translation>Mot de passe actuel incorrect</translation>
    </message>
    <message>
        <source>That name already exists in Quillbook.  You must use enter your name differently.</source>
        <translation>Ce nom existe déjà dans Quillbook. Veuillez saisir votre nom un peu différemment.</translation>
    </message>
    <message>
        <source>Name Already Exists</source>
        <translation>Nom déjà utilisé</translation>
    </message>
    <message>
        <source>Your name must consist of at least three characters. Please re-enter, or press &apos;CANCEL&apos; to exit and change nothing.</source>
        <translation>Votre nom doit comporter au moins trois caractères. Saisissez-le à nouveau, ou cliquez sur «&#xa0;Annuler&#xa0;» pour ne rien modifier.</translation>
    </message>
    <message>
        <source>Name Invalid</source>
        <translation>Nom incorrect</translation>
    </message>
    <message>
        <source>Your password and/or name has been changed.</source>
        <translation>Votre mot de passe et/ou votre nom ont été modifiés.</translation>
    </message>
    <message>
        <source>Password/Name Changed</source>
        <translation>Mot de passe/nom modifié</translation>
    </message>
    <message>
        <source>To remove %1&apos;s diary file, please verify your password below, then click the &apos;Remove&apos; button on the right:</source>
        <translation>Pour supprimer le fichier journal de %1, confirmez votre mot de passe ci-dessous, puis cliquez sur «&#xa0;Supprimer&#xa0;» à droite&#xa0;:</translation>
    </message>
    <message>
        <source>To remove %1&apos;s file, click the &apos;Remove&apos; button on the right:</source>
        <translation>Pour supprimer le fichier de %1, cliquez sur «&#xa0;Supprimer&#xa0;» à droite&#xa0;:</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1&apos;s diary from Quillbook?</source>
        <translation>Voulez-vous vraiment supprimer le journal de %1 de Quillbook&#xa0;?</translation>
    </message>
    <message>
        <source>Are You Sure?</source>
        <translation>Êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>%1&apos;s diary has been removed from Quillbook.</source>
        <translation>Le journal de %1 a été supprimé de Quillbook.</translation>
    </message>
    <message>
        <source>Diary Removed</source>
        <translation>Journal supprimé</translation>
    </message>
    <message>
        <source>NOTICE: The disk in Drive %1: will now be quick-formated.</source>
        <translation>ATTENTION&#xa0;: la disquette du lecteur %1: va être formatée (formatage rapide).</translation>
    </message>
    <message>
        <source>Contents Erased</source>
        <translation>Contenu effacé</translation>
    </message>
    <message>
        <source>Your disk is not ready.  Please check to see that the disk is inserted correctly into your drive and that it is IBM formatted.</source>
        <translation>La disquette n&apos;est pas prête. Vérifiez qu&apos;elle est correctement insérée dans le lecteur et formatée IBM.</translation>
    </message>
    <message>
        <source>Disk Not Ready</source>
        <translation>Disquette non prête</translation>
    </message>
    <message>
        <source>A fatal disk read/write error has occured.  Quillbook will be shut down now.  You must then restart it, and attempt this procedure again.  Please make sure that the disk you are using to create your &apos;KeyDisk&apos; is BLANK.  The reason Quillbook will be shut down is because Quillbook can&apos;t close the file it just create on the disk in Drive A: because it&apos;s full.</source>
        <translation>Une erreur grave de lecture/écriture de la disquette s&apos;est produite. Quillbook va se fermer. Relancez-le ensuite et recommencez. La disquette utilisée pour créer votre disquette clé doit être VIERGE. Quillbook se ferme parce qu&apos;il ne peut pas fermer le fichier qu&apos;il vient de créer sur la disquette du lecteur A:, qui est pleine.</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>Erreur de disquette</translation>
    </message>
    <message>
        <source>An unexpected error has occured while trying to make a KeyDisk.</source>
        <translation>Une erreur inattendue s&apos;est produite lors de la création de la disquette clé.</translation>
    </message>
    <message>
        <source>Key Disk created. Please label disk clearly and store in a safe place when finished with it.</source>
        <translation>La disquette clé a été créée. Étiquetez-la clairement et rangez-la ensuite en lieu sûr.</translation>
    </message>
    <message>
        <source>Key Disk Created</source>
        <translation>Disquette clé créée</translation>
    </message>
    <message>
        <source>Warning: Disabling this setting may prevent diary recovery if your file is ever damaged.</source>
        <translation>Attention&#xa0;: sans ce réglage, votre journal pourrait ne pas être récupérable si son fichier était un jour endommagé.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>Quillbook only allows an entry length of 1875 words.  Please enter any setting up to 1875 words.</source>
        <translation>Quillbook n&apos;autorise pas plus de 1875 mots par entrée. Veuillez saisir une valeur jusqu&apos;à 1875 mots.</translation>
    </message>
    <message>
        <source>Invalid Setting</source>
        <translation>Réglage incorrect</translation>
    </message>
    <message>
        <source>Change Name/Password</source>
        <translation>Changer le nom/mot de passe</translation>
    </message>
    <message>
        <source>Please change your name and/or your password below.  Click &apos;CHANGE&apos; to save your changes, or click &apos;CANCEL&apos; to exit and change nothing.</source>
        <translation>Modifiez ci-dessous votre nom et/ou votre mot de passe. «&#xa0;Modifier&#xa0;» enregistre les modifications, «&#xa0;Annuler&#xa0;» ne change rien.</translation>
    </message>
    <message>
        <source>Change your name here:</source>
        <translation>Modifiez votre nom ici&#xa0;:</translation>
    </message>
    <message>
        <source>Enter your new password here:</source>
        <translation>Nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Enter new password again:</source>
        <translation>Répétez le mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>To change your password to the new one you&apos;ve entered above, please verify your current password here then click &apos;Change&apos;:</source>
        <translation>Pour remplacer votre mot de passe par celui saisi ci-dessus, confirmez ici votre mot de passe actuel, puis cliquez sur «&#xa0;Modifier&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>Click &apos;Change&apos; to create a password, or change your name.</source>
        <translation>Cliquez sur «&#xa0;Modifier&#xa0;» pour créer un mot de passe, ou changez votre nom.</translation>
    </message>
    <message>
        <source>Ch&amp;ange</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Click &apos;Cancel&apos; to change nothing --&gt;</source>
        <translation>«&#xa0;Annuler&#xa0;» ne change rien --&gt;</translation>
    </message>
    <message>
        <source>Remove a Diary</source>
        <translation>Supprimer un journal</translation>
    </message>
    <message>
        <source>This procedure is designed to allow you to remove your diary file from Quillbook.</source>
        <translation>Cette procédure vous permet de supprimer votre fichier journal de Quillbook.</translation>
    </message>
    <message>
        <source>Please read &apos;Removing a diary from Quillbook&apos; in &apos;Help&apos; on the menu bar of Quillbook&apos;s main entry screen before attempting this procedure.</source>
        <translation>Avant de commencer, lisez «&#xa0;Removing a diary from Quillbook&#xa0;» dans l&apos;«&#xa0;Aide&#xa0;» de la barre de menus de la fenêtre principale.</translation>
    </message>
    <message>
        <source>Verify password:</source>
        <translation>Confirmez le mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>If you would like to exit this procedure, click &apos;Cancel&apos; and nothing will be changed.</source>
        <translation>Pour quitter cette procédure, cliquez sur «&#xa0;Annuler&#xa0;»&#xa0;: rien ne sera modifié.</translation>
    </message>
    <message>
        <source>Quillbook User Information</source>
        <translation>Informations sur les utilisateurs de Quillbook</translation>
    </message>
    <message>
        <source>Total            Average            Total</source>
        <translation>Total            Moyenne            Total</translation>
    </message>
    <message>
        <source>User&apos;s Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Diary File</source>
        <translation>Fichier journal</translation>
    </message>
    <message>
        <source># Entries</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>Max Words</source>
        <translation>Mots max.</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Octets</translation>
    </message>
    <message>
        <source>The information detailed below is for informational purposes only.  This information will assist you in transfering diary(s) to another computer, backing-up your diary file, copying your file to another directory or reinstating a diary file.</source>
        <translation>Les informations ci-dessous sont données à titre indicatif. Elles vous aideront à transférer vos journaux sur un autre ordinateur, à sauvegarder votre fichier journal, à le copier dans un autre dossier ou à réintégrer un fichier journal.</translation>
    </message>
    <message>
        <source>Please see &apos;HELP&apos; on the main menu bar for instructions on completing the above described procedures.</source>
        <translation>Pour la marche à suivre, consultez l&apos;«&#xa0;Aide&#xa0;» dans la barre de menus principale.</translation>
    </message>
    <message>
        <source>* This diary file is password protected.</source>
        <translation>* Ce fichier journal est protégé par un mot de passe.</translation>
    </message>
    <message>
        <source>Quillbook is installed in the following directory:</source>
        <translation>Quillbook est installé dans le dossier suivant&#xa0;:</translation>
    </message>
    <message>
        <source>Click &apos;OK&apos; when finished ---&gt;</source>
        <translation>Pour finir&#xa0;: «&#xa0;OK&#xa0;» ---&gt;</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Spelling lan&amp;guage:</source>
        <translation>Ortho&amp;graphe&#xa0;:</translation>
    </message>
    <message>
        <source>Create a Key Disk</source>
        <translation>Créer une disquette clé</translation>
    </message>
    <message>
        <source>Create Key Disk</source>
        <translation>Créer la disquette clé</translation>
    </message>
    <message>
        <source>Please insert a blank, formatted disk into drive A: or B: then click &apos;Make Disk&apos; or click &apos;Cancel&apos; below to exit this procedure.</source>
        <translation>Insérez une disquette vierge et formatée dans le lecteur A: ou B:, puis cliquez sur «&#xa0;Créer&#xa0;», ou sur «&#xa0;Annuler&#xa0;» ci-dessous pour quitter cette procédure.</translation>
    </message>
    <message>
        <source>&amp;Drive:</source>
        <translation>&amp;Lecteur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Make Disk</source>
        <translation>&amp;Créer</translation>
    </message>
    <message>
        <source>Click &apos;Cancel&apos; to exit this procedure --&gt;</source>
        <translation>«&#xa0;Annuler&#xa0;» quitte la procédure --&gt;</translation>
    </message>
    <message>
        <source>Optional Settings</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>&amp;Verify system date at every startup</source>
        <translation>&amp;Vérifier la date système à chaque démarrage</translation>
    </message>
    <message>
        <source>&amp;Back-Up on exit</source>
        <translation>&amp;Sauvegarder en quittant</translation>
    </message>
    <message>
        <source>&apos;&amp;Ecryption Process&apos; gauge visible at</source>
        <translation>Afficher la jauge «&#xa0;&amp;Chiffrement&#xa0;» à partir</translation>
    </message>
    <message>
        <source>entry length of</source>
        <translation>d&apos;une entrée de</translation>
    </message>
    <message>
        <source>Gauge from an entry length of, in words</source>
        <translation>Jauge à partir d&apos;une entrée de, en mots</translation>
    </message>
    <message>
        <source>words.</source>
        <translation>mots.</translation>
    </message>
    <message>
        <source>To make your new diary, you must enter your name now.  You may enter your full name or just your first name if you like, then press &apos;Enter.&apos;</source>
        <translation>Pour créer votre nouveau journal, saisissez maintenant votre nom, complet ou seulement votre prénom, puis appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Quillbook has created a diary file name for you already. To accept it, press &apos;Enter&apos; now.  You may change it if you like, then press &apos;Enter&apos;.</source>
        <translation>Quillbook vous propose déjà un nom de fichier pour votre journal. Pour l&apos;accepter, appuyez sur Entrée. Vous pouvez aussi le modifier, puis appuyer sur Entrée.</translation>
    </message>
    <message>
        <source>Quillbook uses the &apos;maximum average number of words&apos; setting to determine the most words you will enter per diary entry (on average).  The default is 250 words.  Just press &apos;Enter&apos; to accept this setting, or change it then press &apos;Enter&apos;.  (The default setting is a good one to start with, you can always change it later.  See &apos;Reconfiguring a Diary File&apos; in &apos;Help&apos;.)</source>
        <translation>Quillbook se sert du «&#xa0;nombre moyen maximal de mots&#xa0;» pour fixer combien de mots vous écrirez au plus par entrée (en moyenne). La valeur par défaut est de 250 mots. Appuyez sur Entrée pour l&apos;accepter, ou modifiez-la puis appuyez sur Entrée. (La valeur par défaut convient bien pour commencer, et vous pourrez toujours la changer plus tard. Voir «&#xa0;Reconfiguring a Diary File&#xa0;» dans l&apos;aide.)</translation>
    </message>
    <message>
        <source>Enter a password now, then press &apos;Enter&apos;.  Without a password, anyone can open and read your diary.  (If you don&apos;t want one, just press &apos;Enter&apos;.)</source>
        <translation>Saisissez maintenant un mot de passe, puis appuyez sur Entrée. Sans mot de passe, n&apos;importe qui peut ouvrir et lire votre journal. (Si vous n&apos;en voulez pas, appuyez simplement sur Entrée.)</translation>
    </message>
    <message>
        <source>Enter your password again, then press &apos;Enter&apos;.  This is to verify that you entered your password correctly.  If you didn&apos;t enter one, just press &apos;Enter&apos;.</source>
        <translation>Saisissez à nouveau votre mot de passe, puis appuyez sur Entrée, pour vérifier que vous l&apos;avez bien saisi. Si vous n&apos;en avez pas saisi, appuyez simplement sur Entrée.</translation>
    </message>
    <message>
        <source>You&apos;re done!  Just click the button marked &apos;Create New&apos; below and you can immediately begin using your diary.</source>
        <translation>C&apos;est terminé&#xa0;! Cliquez sur «&#xa0;Créer&#xa0;» ci-dessous et vous pourrez aussitôt utiliser votre journal.</translation>
    </message>
    <message>
        <source>Step #%1:</source>
        <translation>Étape %1&#xa0;:</translation>
    </message>
    <message>
        <source>You must use at least three letters for your name.</source>
        <translation>Votre nom doit comporter au moins trois lettres.</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>Saisir un nom</translation>
    </message>
    <message>
        <source>Please re-enter your name a little differently.  That name already exists in Quillbook.</source>
        <translation>Veuillez saisir votre nom un peu différemment. Ce nom existe déjà dans Quillbook.</translation>
    </message>
    <message>
        <source>Quillbook has modified your name to: %1   Is this OK?</source>
        <translation>Quillbook a modifié votre nom en&#xa0;: %1   Cela vous convient-il&#xa0;?</translation>
    </message>
    <message>
        <source>Name Changed</source>
        <translation>Nom modifié</translation>
    </message>
    <message>
        <source>You have entered an awfully peculiar name.  Please make sure that you have at least two letters in it.</source>
        <translation>Vous avez saisi un nom bien étrange. Vérifiez qu&apos;il contient au moins deux lettres.</translation>
    </message>
    <message>
        <source>Peculiar Name</source>
        <translation>Nom étrange</translation>
    </message>
    <message>
        <source>The diary file name that you&apos;ve entered above is invalid.  A valid file name will consist of one letter followed by any combination of letters and numbers, followed by a &apos;.QBJ&apos;.  Please make your corrections now.</source>
        <translation>Le nom de fichier saisi ci-dessus est incorrect. Un nom valide commence par une lettre, suivie de lettres et de chiffres, et se termine par «&#xa0;.QBJ&#xa0;». Veuillez le corriger.</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Nom de fichier incorrect</translation>
    </message>
    <message>
        <source>The average maximum number of words per diary entry must be between 100 and 1875.</source>
        <translation>Le nombre moyen maximal de mots par entrée doit être compris entre 100 et 1875.</translation>
    </message>
    <message>
        <source>Maximum Number of Words</source>
        <translation>Nombre maximal de mots</translation>
    </message>
    <message>
        <source>The file name you&apos;ve entered is currently on your hard drive.  If you would like to reinstate a diary file, click &apos;Reinstate&apos;.  Otherwise, rename your file to something else.</source>
        <translation>Un fichier de ce nom existe déjà sur votre disque dur. Pour réintégrer un fichier journal, cliquez sur «&#xa0;Réintégrer&#xa0;». Sinon, choisissez un autre nom de fichier.</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>That diary file name is already used by %1&apos;s diary, although the file itself is missing.  Please choose another file name.</source>
        <translation>Ce nom de fichier est déjà utilisé par le journal de %1, même si le fichier lui-même est absent. Veuillez choisir un autre nom de fichier.</translation>
    </message>
    <message>
        <source>File Name In Use</source>
        <translation>Nom de fichier déjà utilisé</translation>
    </message>
    <message>
        <source>That diary file does not exist.  Try another file name.</source>
        <translation>Ce fichier journal n&apos;existe pas. Essayez un autre nom de fichier.</translation>
    </message>
    <message>
        <source>No Diary File</source>
        <translation>Aucun fichier journal</translation>
    </message>
    <message>
        <source>This diary&apos;s password is different from the one you have supplied.  Check the password and try again.</source>
        <translation>Le mot de passe de ce journal ne correspond pas à celui que vous avez saisi. Vérifiez le mot de passe et réessayez.</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>%1&apos;s diary file has been successfully reinstated.</source>
        <translation>Le fichier journal de %1 a bien été réintégré.</translation>
    </message>
    <message>
        <source>Reinstated</source>
        <translation>Réintégré</translation>
    </message>
    <message>
        <source>You either have a disk access problem or the file that Quillbook tried reinstate was either, not a diary file or it was corrupted.  It can not be reinstated.</source>
        <translation>Soit l&apos;accès au disque a échoué, soit le fichier que Quillbook a tenté de réintégrer n&apos;est pas un fichier journal ou est endommagé. Il ne peut pas être réintégré.</translation>
    </message>
    <message>
        <source>That diary file is already in use by %1&apos;s diary.  It can not be reinstated twice.</source>
        <translation>Ce fichier journal est déjà utilisé par le journal de %1. Il ne peut pas être réintégré deux fois.</translation>
    </message>
    <message>
        <source>Already Registered</source>
        <translation>Déjà enregistré</translation>
    </message>
    <message>
        <source>Create a New Diary</source>
        <translation>Créer un nouveau journal</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Saisissez votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>Your diary file will be saved as:</source>
        <translation>Votre fichier journal sera enregistré sous&#xa0;:</translation>
    </message>
    <message>
        <source>Enter the average maximum number of words allowed per diary entry:</source>
        <translation>Nombre moyen maximal de mots par entrée&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter a password:</source>
        <translation>Saisissez un mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter password again:</source>
        <translation>Confirmez le mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Create &amp;New</source>
        <translation>&amp;Créer</translation>
    </message>
    <message>
        <source>&amp;Reinstate</source>
        <translation>&amp;Réintégrer</translation>
    </message>
    <message>
        <source>Click &apos;Create New&apos; if this is a new diary.</source>
        <translation>Cliquez sur «&#xa0;Créer&#xa0;» s&apos;il s&apos;agit d&apos;un nouveau journal.</translation>
    </message>
    <message>
        <source>Click &apos;Reinstate&apos; to re-activate a diary file. (See &apos;Reinstating a Diary File&apos; in &apos;Help&apos; on the main menu bar before clicking &apos;Reinstate&apos;.)</source>
        <translation>Cliquez sur «&#xa0;Réintégrer&#xa0;» pour réactiver un fichier journal. (Lisez d&apos;abord «&#xa0;Reinstating a Diary File&#xa0;» dans l&apos;aide de la barre de menus principale.)</translation>
    </message>
    <message>
        <source>Click &apos;Cancel&apos; to exit this procedure.</source>
        <translation>Cliquez sur «&#xa0;Annuler&#xa0;» pour quitter cette procédure.</translation>
    </message>
    <message>
        <source>.QBJ</source>
        <translation>.QBJ</translation>
    </message>
    <message>
        <source>Click this button to reinstate a diary.  See &apos;Reinstating a Diary File&apos; in &apos;Help&apos; on the menu bar of Quillbook&apos;s main entry screen for information on this procedure.</source>
        <translation>Cliquez sur ce bouton pour réintégrer un journal. Voir «&#xa0;Reinstating a Diary File&#xa0;» dans l&apos;aide (barre de menus de la fenêtre principale).</translation>
    </message>
    <message>
        <source>About Quillbook</source>
        <translation>À propos de Quillbook</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Infos</translation>
    </message>
    <message>
        <source>You don&apos;t have enough memory to run Quillbook on this computer.  Sorry.</source>
        <translation>Désolé, cet ordinateur n&apos;a pas assez de mémoire pour faire fonctionner Quillbook.</translation>
    </message>
    <message>
        <source>Out Of Memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Because this is your first time using Quillbook since you installed it, and because of the date sensitive nature of a personal diary, you will be prompted to verify the current date and time.</source>
        <translation>Comme vous utilisez Quillbook pour la première fois depuis son installation, et que la date compte beaucoup dans un journal intime, vous allez devoir vérifier la date et l&apos;heure actuelles.</translation>
    </message>
    <message>
        <source>Verify System Date/Time</source>
        <translation>Vérifier la date et l&apos;heure du système</translation>
    </message>
    <message>
        <source>You are highly encouraged to create a KeyDisk. This will be required to transfer Quillbook&apos;s diary files from one computer to another, or restore diary files in the event of disk failure. Do you want to do that now?</source>
        <translation>Il est vivement conseillé de créer une disquette clé. Elle sera nécessaire pour transférer les fichiers journaux de Quillbook d&apos;un ordinateur à un autre, ou pour les restaurer en cas de panne du disque. Voulez-vous la créer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Create KeyDisk</source>
        <translation>Créer une disquette clé</translation>
    </message>
    <message>
        <source>Would you like to create a new diary for yourself now? (If you feel uncomfortable, you may click &apos;No&apos; then choose &apos;Help&apos; from the main menu bar and look for &apos;Creating a New Diary&apos; under the table of contents.</source>
        <translation>Voulez-vous créer dès maintenant votre journal&#xa0;? (En cas de doute, cliquez sur «&#xa0;Non&#xa0;», puis choisissez «&#xa0;Aide&#xa0;» dans la barre de menus et cherchez «&#xa0;Creating a New Diary&#xa0;» dans le sommaire.)</translation>
    </message>
    <message>
        <source>Create a New Diary?</source>
        <translation>Créer un nouveau journal&#xa0;?</translation>
    </message>
    <message>
        <source>Your system date/time is incorrect.  Your system date must occur after the last date in your diary (%1).  Would you like to change the date/time now?</source>
        <translation>La date ou l&apos;heure du système est incorrecte. La date du système doit être postérieure à la dernière date de votre journal (%1). Voulez-vous modifier la date et l&apos;heure maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>System Clock Failure</source>
        <translation>Horloge système incorrecte</translation>
    </message>
    <message>
        <source>Quillbook will not allow you to change a permanent entry.</source>
        <translation>Quillbook ne permet pas de modifier une entrée définitive.</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>Définitive</translation>
    </message>
    <message>
        <source>You have erased a saved entry.  Do you want your current entry erased?</source>
        <translation>Vous avez vidé une entrée enregistrée. Voulez-vous effacer votre entrée actuelle&#xa0;?</translation>
    </message>
    <message>
        <source>Entry Erased</source>
        <translation>Entrée effacée</translation>
    </message>
    <message>
        <source>Quillbook is already running with the diaries of this installation (process %1).  Switch to that window, or close it, then start Quillbook again.</source>
        <translation>Quillbook est déjà ouvert avec les journaux de cette installation (processus %1). Passez à cette fenêtre ou fermez-la, puis relancez Quillbook.</translation>
    </message>
    <message>
        <source>Quillbook is already running with the diaries of this installation.  Switch to that window, or close it, then start Quillbook again.</source>
        <translation>Quillbook est déjà ouvert avec les journaux de cette installation. Passez à cette fenêtre ou fermez-la, puis relancez Quillbook.</translation>
    </message>
    <message>
        <source>Quillbook In Use</source>
        <translation>Quillbook déjà ouvert</translation>
    </message>
    <message>
        <source>Your hard drive is full.  Quillbook tried to back-up all data files, but could not complete the procedure.</source>
        <translation>Votre disque dur est plein. Quillbook a tenté de sauvegarder tous les fichiers de données, mais n&apos;a pas pu terminer.</translation>
    </message>
    <message>
        <source>Hard Drive Full</source>
        <translation>Disque dur plein</translation>
    </message>
    <message>
        <source>An unexpected error has occured while trying to back-up Quillbook&apos;s files.  Your diary file(s) may NOT be backed-up.</source>
        <translation>Une erreur inattendue s&apos;est produite lors de la sauvegarde des fichiers de Quillbook. Votre ou vos fichiers journaux ne sont peut-être PAS sauvegardés.</translation>
    </message>
    <message>
        <source>No Back-Up</source>
        <translation>Aucune sauvegarde</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not available in this version of Quillbook.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas disponible dans cette version de Quillbook.</translation>
    </message>
    <message>
        <source>&amp;New Diary</source>
        <translation>&amp;Nouveau journal</translation>
    </message>
    <message>
        <source>&amp;Open Diary</source>
        <translation>&amp;Ouvrir un journal</translation>
    </message>
    <message>
        <source>Re&amp;configure</source>
        <translation>Re&amp;configurer</translation>
    </message>
    <message>
        <source>&amp;Remove Diary</source>
        <translation>&amp;Supprimer le journal</translation>
    </message>
    <message>
        <source>&amp;Import Entries</source>
        <translation>&amp;Importer des entrées</translation>
    </message>
    <message>
        <source>&amp;Export Entries</source>
        <translation>&amp;Exporter des entrées</translation>
    </message>
    <message>
        <source>Save Entries as &amp;Text...</source>
        <translation>Enregistrer les entrées en &amp;texte...</translation>
    </message>
    <message>
        <source>&amp;Print Entry</source>
        <translation>Im&amp;primer l&apos;entrée</translation>
    </message>
    <message>
        <source>Create a &amp;KeyDisk</source>
        <translation>Créer une &amp;disquette clé</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Bookmark</source>
        <translation>&amp;Signet</translation>
    </message>
    <message>
        <source>Statis&amp;tics...</source>
        <translation>S&amp;tatistiques...</translation>
    </message>
    <message>
        <source>Change &amp;Password</source>
        <translation>Changer le &amp;mot de passe</translation>
    </message>
    <message>
        <source>Change &amp;Font</source>
        <translation>Changer la po&amp;lice</translation>
    </message>
    <message>
        <source>Check Spe&amp;lling</source>
        <translation>Vérifier l&apos;&amp;orthographe</translation>
    </message>
    <message>
        <source>&amp;Change Date/Time</source>
        <translation>Changer la &amp;date et l&apos;heure</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <source>&amp;Help   -   F1</source>
        <translation>&amp;Aide   -   F1</translation>
    </message>
    <message>
        <source>&amp;About Quillbook</source>
        <translation>À &amp;propos de Quillbook</translation>
    </message>
    <message>
        <source>&amp;Goto</source>
        <translation>A&amp;ller à</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Unsaved Entry Found</source>
        <translation>Entrée non enregistrée trouvée</translation>
    </message>
    <message>
        <source>Quillbook found an entry for today (%1) that was never saved, most likely because Quillbook or your computer stopped before it could be saved.  Do you want it put back into your diary?  (If you choose &apos;No&apos;, it will be discarded.)</source>
        <translation>Quillbook a trouvé une entrée d&apos;aujourd&apos;hui (%1) qui n&apos;a jamais été enregistrée, sans doute parce que Quillbook ou votre ordinateur s&apos;est arrêté avant. Voulez-vous la remettre dans votre journal&#xa0;? (Si vous choisissez «&#xa0;Non&#xa0;», elle sera abandonnée.)</translation>
    </message>
    <message>
        <source>Quillbook found an entry for %1 that was never saved, most likely because Quillbook or your computer stopped before it could be saved.  Do you want it saved as your entry for %1?  (If you choose &apos;No&apos;, it will be discarded.)</source>
        <translation>Quillbook a trouvé une entrée du %1 qui n&apos;a jamais été enregistrée, sans doute parce que Quillbook ou votre ordinateur s&apos;est arrêté avant. Voulez-vous l&apos;enregistrer comme votre entrée du %1&#xa0;? (Si vous choisissez «&#xa0;Non&#xa0;», elle sera abandonnée.)</translation>
    </message>
    <message>
        <source>Quillbook found an entry for %1 that was never saved, most likely because Quillbook or your computer stopped before it could be saved.  It cannot be saved for that day without changing a permanent entry.  Do you want it added to today&apos;s entry instead?  (If you choose &apos;No&apos;, it will be discarded.)</source>
        <translation>Quillbook a trouvé une entrée du %1 qui n&apos;a jamais été enregistrée, sans doute parce que Quillbook ou votre ordinateur s&apos;est arrêté avant. Elle ne peut pas être enregistrée pour ce jour sans modifier une entrée définitive. Voulez-vous plutôt l&apos;ajouter à l&apos;entrée d&apos;aujourd&apos;hui&#xa0;? (Si vous choisissez «&#xa0;Non&#xa0;», elle sera abandonnée.)</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Quillbook Help</source>
        <translation>Aide de Quillbook</translation>
    </message>
    <message>
        <source>&amp;Find a topic:</source>
        <translation>&amp;Chercher un sujet&#xa0;:</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Sujets</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Quillbook - %1&apos;s Diary</source>
        <translation>Quillbook - Journal de %1</translation>
    </message>
    <message>
        <source>Quillbook - No diary in use</source>
        <translation>Quillbook - Aucun journal ouvert</translation>
    </message>
    <message>
        <source>Entry:</source>
        <translation>Entrée&#xa0;:</translation>
    </message>
    <message>
        <source>Estimated words remaining:</source>
        <translation>Mots restants (estimation)&#xa0;:</translation>
    </message>
    <message>
        <source>Encryption Process...please wait</source>
        <translation>Chiffrement... veuillez patienter</translation>
    </message>
    <message>
        <source>&lt;-- Click to open your diary.</source>
        <translation>&lt;-- Cliquez pour ouvrir votre journal.</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>H&amp;ide</source>
        <translation>&amp;Masquer</translation>
    </message>
    <message>
        <source>not stored: %1; a diary keeps Western European letters</source>
        <translation>non enregistré&#xa0;: %1&#xa0;; un journal ne garde que les lettres d&apos;Europe occidentale</translation>
    </message>
    <message>
        <source>%1 character of the paste did not fit the entry&apos;s room</source>
        <translation>%1 caractère collé ne tenait plus dans l&apos;entrée</translation>
    </message>
    <message>
        <source>%1 character did not fit the entry&apos;s room</source>
        <translation>%1 caractère ne tenait plus dans l&apos;entrée</translation>
    </message>
    <message>
        <source>%1 characters of the paste did not fit the entry&apos;s room</source>
        <translation>%1 caractères collés ne tenaient plus dans l&apos;entrée</translation>
    </message>
    <message>
        <source>%1 characters did not fit the entry&apos;s room</source>
        <translation>%1 caractères ne tenaient plus dans l&apos;entrée</translation>
    </message>
    <message>
        <source>&amp;Add to Dictionary</source>
        <translation>&amp;Ajouter au dictionnaire</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>(no suggestions)</source>
        <translation>(aucune suggestion)</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed.  Install one for your language (hunspell-en-us, for example) to check spelling.</source>
        <translation>Aucun dictionnaire orthographique n&apos;est installé. Installez-en un pour votre langue (par exemple hunspell-fr) pour vérifier l&apos;orthographe.</translation>
    </message>
    <message>
        <source>Quillbook is capable of creating and maintaining 10 individual diaries.  For additional information choose &apos;Creating More Than 10 Diaries&apos; from &apos;Help&apos; on the main menu bar.</source>
        <translation>Quillbook peut créer et tenir jusqu&apos;à 10 journaux. Pour en savoir plus, consultez «&#xa0;Creating More Than 10 Diaries&#xa0;» dans l&apos;aide de la barre de menus.</translation>
    </message>
    <message>
        <source>Quillbook Full</source>
        <translation>Quillbook est plein</translation>
    </message>
    <message>
        <source>Your hard drive is full.  After you correct this problem, you may need erase the &apos;GenInfo.qbg&apos; file in the directory where you&apos;ve installed Quillbook, then restart Quillbook.</source>
        <translation>Votre disque dur est plein. Une fois le problème résolu, vous devrez peut-être effacer le fichier «&#xa0;GenInfo.qbg&#xa0;» du dossier d&apos;installation de Quillbook, puis relancer Quillbook.</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>An unexpected error has occured while accessing a Quillbook data file.  Please see &apos;GenInfo.qbg File Error&apos; in &apos;Help&apos; on the main menu bar immediately.</source>
        <translation>Une erreur inattendue s&apos;est produite lors de l&apos;accès à un fichier de données de Quillbook. Consultez sans tarder «&#xa0;GenInfo.qbg File Error&#xa0;» dans l&apos;aide de la barre de menus.</translation>
    </message>
    <message>
        <source>An unexpected error has occured while trying to access a Quillbook data file.  See &apos;GenInfo.qbg&apos; File Error&apos; in &apos;Help&apos; on the menu bar of Quillbook&apos;s main entry screen immediately.</source>
        <translation>Une erreur inattendue s&apos;est produite lors de l&apos;accès à un fichier de données de Quillbook. Consultez sans tarder «&#xa0;GenInfo.qbg File Error&#xa0;» dans l&apos;aide de la barre de menus de la fenêtre principale.</translation>
    </message>
    <message>
        <source>The diary list (GenInfo.qbg) could not be read whole, so it will not be rewritten. Nothing was changed.</source>
        <translation>La liste des journaux (GenInfo.qbg) n&apos;a pas pu être lue entièrement&#xa0;; elle ne sera donc pas réécrite. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>GenInfo.qbg File Error</source>
        <translation>Erreur du fichier GenInfo.qbg</translation>
    </message>
    <message>
        <source>An unexpected error has occured while accessing a Quillbook data file.  Your diary has been closed.  Please see &apos;Data file access error&apos; in &apos;Help&apos; on the main menu bar immediately.</source>
        <translation>Une erreur inattendue s&apos;est produite lors de l&apos;accès à un fichier de données de Quillbook. Votre journal a été fermé. Consultez sans tarder «&#xa0;Data file access error&#xa0;» dans l&apos;aide de la barre de menus.</translation>
    </message>
    <message>
        <source>There is a problem with the diary file you are trying to open.  The password code in the diary file doesn&apos;t match the one your currently using. Your diary file may be corrupted.</source>
        <translation>Le fichier journal que vous essayez d&apos;ouvrir pose problème&#xa0;: son code de mot de passe ne correspond pas à celui que vous utilisez. Il est peut-être endommagé.</translation>
    </message>
    <message>
        <source>Incorrect Password/Corrupted File</source>
        <translation>Mot de passe incorrect ou fichier endommagé</translation>
    </message>
    <message>
        <source>Your hard drive is full. Your last entry is most likely lost. You need exit Quillbook, correct this problem and restart Quillbook.</source>
        <translation>Votre disque dur est plein. Votre dernière entrée est sans doute perdue. Quittez Quillbook, résolvez le problème, puis relancez Quillbook.</translation>
    </message>
    <message>
        <source>This diary already holds 9999 entries, the most a diary file can keep.  Today&apos;s entry can not be added to it.</source>
        <translation>Ce journal contient déjà 9999 entrées, le maximum pour un fichier journal. L&apos;entrée d&apos;aujourd&apos;hui ne peut pas y être ajoutée.</translation>
    </message>
    <message>
        <source>Diary Full</source>
        <translation>Journal plein</translation>
    </message>
    <message>
        <source>This entry is too long for its place in the diary file and has not been stored.  Please shorten it by a few characters, then record it again.</source>
        <translation>Cette entrée est trop longue pour sa place dans le fichier journal et n&apos;a pas été enregistrée. Raccourcissez-la de quelques caractères, puis enregistrez-la à nouveau.</translation>
    </message>
    <message>
        <source>Entry Too Long</source>
        <translation>Entrée trop longue</translation>
    </message>
    <message>
        <source>Please enter a valid date in the following format: &apos;mm-dd-yyyy&apos;.</source>
        <translation>Veuillez saisir une date valide au format «&#xa0;mm-dd-yyyy&#xa0;» (mois-jour-année).</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>Date incorrecte</translation>
    </message>
    <message>
        <source>To change the current bookmark for %1, make your change below, then click &apos;Change&apos; to the right or click &apos;Remove&apos; to erase this bookmark.</source>
        <translation>Pour modifier le signet du %1, faites votre modification ci-dessous, puis cliquez à droite sur «&#xa0;Modifier&#xa0;», ou sur «&#xa0;Supprimer&#xa0;» pour effacer ce signet.</translation>
    </message>
    <message>
        <source>To create a bookmark for %1, enter a bookmark name below, then click the &apos;Create&apos; button to the right.</source>
        <translation>Pour créer un signet pour le %1, saisissez son nom ci-dessous, puis cliquez à droite sur «&#xa0;Créer&#xa0;».</translation>
    </message>
    <message>
        <source>The bookmark name you entered already exists.</source>
        <translation>Un signet porte déjà ce nom.</translation>
    </message>
    <message>
        <source>Duplicate Bookmark</source>
        <translation>Signet en double</translation>
    </message>
    <message>
        <source>Goto...</source>
        <translation>Aller à...</translation>
    </message>
    <message>
        <source>Specific date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Date</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Première</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>D&amp;ernière</translation>
    </message>
    <message>
        <source>Bookmarks:</source>
        <translation>Signets&#xa0;:</translation>
    </message>
    <message>
        <source>Days with entries</source>
        <translation>Jours avec une entrée</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Days in bold have an entry; highlighted days have a bookmark.  Click one to go there.</source>
        <translation>Les jours en gras ont une entrée, les jours en surbrillance un signet. Cliquez sur un jour pour y aller.</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Signet</translation>
    </message>
    <message>
        <source>Current bookmarks:</source>
        <translation>Signets existants&#xa0;:</translation>
    </message>
    <message>
        <source>Bookmark name:</source>
        <translation>Nom du signet&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;reate</source>
        <translation>&amp;Créer</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Quillbook allows you to create up to 25 bookmarks.  You now have 25 created.</source>
        <translation>Quillbook permet de créer jusqu&apos;à 25 signets. Vous en avez maintenant 25.</translation>
    </message>
    <message>
        <source>You will need to remove a current bookmark to add any more new ones.</source>
        <translation>Pour en ajouter d&apos;autres, supprimez d&apos;abord un signet existant.</translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation>Veuillez saisir une date valide.</translation>
    </message>
    <message>
        <source>The date range you&apos;ve entered is invalid.  The last entry in your diary is dated %1.</source>
        <translation>La période saisie est incorrecte. La dernière entrée de votre journal date du %1.</translation>
    </message>
    <message>
        <source>Invalid Date Range</source>
        <translation>Période incorrecte</translation>
    </message>
    <message>
        <source>Your current entry is blank.  If you wish to print a range of entries other than your current one, choose the &apos;Print from/to entry dates&apos; option above.</source>
        <translation>Votre entrée actuelle est vide. Pour imprimer d&apos;autres entrées, choisissez ci-dessus l&apos;option «&#xa0;Imprimer les entrées du/au&#xa0;».</translation>
    </message>
    <message>
        <source>Can not print</source>
        <translation>Impression impossible</translation>
    </message>
    <message>
        <source>An unexpected error has occured while trying to print.  As a precaution, your diary has been closed.  You will need to reopen it now.</source>
        <translation>Une erreur inattendue s&apos;est produite lors de l&apos;impression. Par précaution, votre journal a été fermé. Vous devez maintenant le rouvrir.</translation>
    </message>
    <message>
        <source>Can&apos;t print</source>
        <translation>Échec de l&apos;impression</translation>
    </message>
    <message>
        <source>An unexpected error has occured while trying to print.  As a precaution, you diary has been closed.  You will need to reopen it now.</source>
        <translation>Une erreur inattendue s&apos;est produite lors de l&apos;impression. Par précaution, votre journal a été fermé. Vous devez maintenant le rouvrir.</translation>
    </message>
    <message>
        <source>Print Entry</source>
        <translation>Imprimer l&apos;entrée</translation>
    </message>
    <message>
        <source>Print current entry only</source>
        <translation>Imprimer l&apos;entrée actuelle seulement</translation>
    </message>
    <message>
        <source>Print from/to entry dates</source>
        <translation>Imprimer les entrées du/au</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Du&#xa0;:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Au&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primer</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Impression...</translation>
    </message>
    <message>
        <source>Printing... Please wait</source>
        <translation>Impression... veuillez patienter</translation>
    </message>
    <message>
        <source>Please enter a valid date in the following format: 01-01-1996</source>
        <translation>Veuillez saisir une date valide au format mois-jour-année, par exemple&#xa0;: 01-01-1996</translation>
    </message>
    <message>
        <source>The last entry in your diary is dated %1.  Please enter a valid date range.</source>
        <translation>La dernière entrée de votre journal date du %1. Veuillez saisir une période valide.</translation>
    </message>
    <message>
        <source>You must first type a word or phrase in the box next to &apos;Search for:&apos; above.  Then click &apos;SEARCH&apos;.</source>
        <translation>Saisissez d&apos;abord un mot ou une expression dans la zone «&#xa0;Rechercher&#xa0;:&#xa0;» ci-dessus, puis cliquez sur «&#xa0;Rechercher&#xa0;».</translation>
    </message>
    <message>
        <source>Nothing To Search For</source>
        <translation>Rien à rechercher</translation>
    </message>
    <message>
        <source>Please enter a date range that is within the range of your diary&apos;s entry date(s).</source>
        <translation>Veuillez saisir une période comprise dans les dates des entrées de votre journal.</translation>
    </message>
    <message>
        <source>Invalid Date(s)</source>
        <translation>Date(s) incorrecte(s)</translation>
    </message>
    <message>
        <source>The search word or phrase you provided is used very frequently. Quillbook wasn&apos;t able to search every entry. It did, however, find 250 entries for you to look through.</source>
        <translation>Le mot ou l&apos;expression recherché est très fréquent. Quillbook n&apos;a pas pu parcourir toutes les entrées, mais il en a trouvé 250 à consulter.</translation>
    </message>
    <message>
        <source>Didn&apos;t Search Entire Diary</source>
        <translation>Recherche incomplète</translation>
    </message>
    <message>
        <source>No matches found.</source>
        <translation>Aucun résultat.</translation>
    </message>
    <message>
        <source>No Matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Your computer doesn&apos;t have enough memory to complete this procedure, sorry.</source>
        <translation>Désolé, votre ordinateur n&apos;a pas assez de mémoire pour terminer cette opération.</translation>
    </message>
    <message>
        <source>Quillbook Memory Search</source>
        <translation>Recherche dans Quillbook</translation>
    </message>
    <message>
        <source>Search for: </source>
        <translation>Rechercher&#xa0;: </translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Search &amp;all entries</source>
        <translation>To&amp;utes les entrées</translation>
    </message>
    <message>
        <source>Search only &amp;entries from:</source>
        <translation>Seules les &amp;entrées du&#xa0;:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>au&#xa0;:</translation>
    </message>
    <message>
        <source>Search only entries from</source>
        <translation>Seules les entrées du</translation>
    </message>
    <message>
        <source>Matching Dates:</source>
        <translation>Dates trouvées&#xa0;:</translation>
    </message>
    <message>
        <source>Check to &amp;print when you click &apos;DONE&apos;</source>
        <translation>Cocher pour im&amp;primer avec «&#xa0;Terminé&#xa0;»</translation>
    </message>
    <message>
        <source>&lt;- &amp;Clear All Checked Entries</source>
        <translation>&lt;- &amp;Décocher toutes les entrées</translation>
    </message>
    <message>
        <source>Encryption Process... Please wait</source>
        <translation>Chiffrement... veuillez patienter</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Quillbook is now searching your diary... please wait</source>
        <translation>Quillbook parcourt votre journal... veuillez patienter</translation>
    </message>
    <message>
        <source>Matches Found:</source>
        <translation>Résultats&#xa0;:</translation>
    </message>
    <message>
        <source>Writing Statistics</source>
        <translation>Statistiques d&apos;écriture</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Année&#xa0;:</translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>Entrées&#xa0;:</translation>
    </message>
    <message>
        <source>Words written:</source>
        <translation>Mots écrits&#xa0;:</translation>
    </message>
    <message>
        <source>Longest run:</source>
        <translation>Plus longue série&#xa0;:</translation>
    </message>
    <message>
        <source>Current run:</source>
        <translation>Série en cours&#xa0;:</translation>
    </message>
    <message>
        <source>Words per month:</source>
        <translation>Mots par mois&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Days:</source>
        <translation>&amp;Jours&#xa0;:</translation>
    </message>
    <message>
        <source>Days of %1</source>
        <translation>Jours de %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Reading your diary... please wait</source>
        <translation>Lecture de votre journal... veuillez patienter</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>no entry</source>
        <translation>aucune entrée</translation>
    </message>
    <message>
        <source>%1 word</source>
        <translation>%1 mot</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 mots</translation>
    </message>
    <message>
        <source>Click a day or press Enter to read its entry.</source>
        <translation>Cliquez sur un jour ou appuyez sur Entrée pour lire son entrée.</translation>
    </message>
    <message>
        <source>%1&apos;s diary is</source>
        <translation>Le journal de %1 est</translation>
    </message>
    <message>
        <source>%1&apos;s diary is already open.</source>
        <translation>Le journal de %1 est déjà ouvert.</translation>
    </message>
    <message>
        <source>Already Open</source>
        <translation>Déjà ouvert</translation>
    </message>
    <message>
        <source>The diary file for %1 is not in the directory where Quillbook is installed.  Please correct this problem, then try again.</source>
        <translation>Le fichier journal de %1 ne se trouve pas dans le dossier d&apos;installation de Quillbook. Corrigez ce problème, puis réessayez.</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>An unexpected error has occured while trying to access your hard drive.</source>
        <translation>Une erreur inattendue s&apos;est produite lors de l&apos;accès à votre disque dur.</translation>
    </message>
    <message>
        <source>Incorrect password.  Sorry.</source>
        <translation>Mot de passe incorrect.</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Open a Diary</source>
        <translation>Ouvrir un journal</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Please select your name from the following list then click OK.</source>
        <translation>Choisissez votre nom dans la liste, puis cliquez sur «&#xa0;OK&#xa0;».</translation>
    </message>
    <message>
        <source>Click &apos;OK&apos; to open your diary.</source>
        <translation>Cliquez sur «&#xa0;OK&#xa0;» pour ouvrir votre journal.</translation>
    </message>
    <message>
        <source>Password Protected Diary</source>
        <translation>Journal protégé par mot de passe</translation>
    </message>
    <message>
        <source>password protected.  Please enter password:</source>
        <translation>protégé par un mot de passe. Saisissez-le&#xa0;:</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Erreur %1</translation>
    </message>
    <message>
        <source>The date you&apos;ve entered is invalid, please re-enter.</source>
        <translation>La date saisie est incorrecte, veuillez la saisir à nouveau.</translation>
    </message>
    <message>
        <source>Quillbook could not set its clock to that date.  Please choose another date.</source>
        <translation>Quillbook n&apos;a pas pu régler son horloge sur cette date. Veuillez choisir une autre date.</translation>
    </message>
    <message>
        <source>Quillbook could not set its clock to that time.  Please choose another time.</source>
        <translation>Quillbook n&apos;a pas pu régler son horloge sur cette heure. Veuillez choisir une autre heure.</translation>
    </message>
    <message>
        <source>Please use the +/- keys to set the date and time below.  If they are correct, click &apos;OK&apos;.</source>
        <translation>Réglez la date et l&apos;heure ci-dessous avec les touches +/-. Si elles sont justes, cliquez sur «&#xa0;OK&#xa0;».</translation>
    </message>
    <message>
        <source>Enter today&apos;s date:</source>
        <translation>Date du jour&#xa0;:</translation>
    </message>
    <message>
        <source>Month     Day      Year</source>
        <translation> Mois     Jour     Année</translation>
    </message>
    <message>
        <source>Enter the time:</source>
        <translation>Heure&#xa0;:</translation>
    </message>
    <message>
        <source> Hour       Min    AM/PM</source>
        <translation> Heure      Min    AM/PM</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>AM/PM</source>
        <translation>AM/PM</translation>
    </message>
    <message>
        <source>Please enter a date as mm-dd-yyyy, or FIRST or LAST.</source>
        <translation>Veuillez saisir une date au format mm-dd-yyyy (mois-jour-année), ou FIRST ou LAST.</translation>
    </message>
    <message>
        <source>There are no entries between those dates, so no file was written.</source>
        <translation>Il n&apos;y a aucune entrée entre ces dates&#xa0;; aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Nothing Saved</source>
        <translation>Rien d&apos;enregistré</translation>
    </message>
    <message>
        <source>Entries cannot be saved in the folder that holds your diaries (%1).  Please choose another folder.</source>
        <translation>Les entrées ne peuvent pas être enregistrées dans le dossier de vos journaux (%1). Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>Choisir un autre dossier</translation>
    </message>
    <message>
        <source>1 entry was saved to %1.</source>
        <translation>1 entrée a été enregistrée dans %1.</translation>
    </message>
    <message>
        <source>%1 entries were saved to %2.</source>
        <translation>%1 entrées ont été enregistrées dans %2.</translation>
    </message>
    <message>
        <source>Entries Saved</source>
        <translation>Entrées enregistrées</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>le fichier n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>permission was denied</source>
        <translation>l&apos;accès a été refusé</translation>
    </message>
    <message>
        <source>the folder was not found</source>
        <translation>le dossier est introuvable</translation>
    </message>
    <message>
        <source>an entry of the diary could not be read</source>
        <translation>une entrée du journal n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <source>The entries could not be saved to %1: %2.  Any file of that name was left as it was.</source>
        <translation>Les entrées n&apos;ont pas pu être enregistrées dans %1&#xa0;: %2. Un fichier existant de ce nom est resté intact.</translation>
    </message>
    <message>
        <source>Save Entries as Text</source>
        <translation>Enregistrer les entrées en texte</translation>
    </message>
    <message>
        <source>Please enter the range of entry dates to save:</source>
        <translation>Saisissez la période des entrées à enregistrer&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Du&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>A&amp;u&#xa0;:</translation>
    </message>
    <message>
        <source>FIRST and LAST stand for the first and the last entry.</source>
        <translation>FIRST et LAST désignent la première et la dernière entrée.</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Plain text</source>
        <translation>&amp;Texte brut</translation>
    </message>
    <message>
        <source>&amp;Markdown</source>
        <translation>&amp;Markdown</translation>
    </message>
    <message>
        <source>The file is not scrambled: anyone who can open it can read these entries.</source>
        <translation>Le fichier n&apos;est pas chiffré&#xa0;: quiconque peut l&apos;ouvrir peut lire ces entrées.</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>Please wait while Quillbook saves your selected entries...</source>
        <translation>Veuillez patienter pendant que Quillbook enregistre les entrées choisies...</translation>
    </message>
    <message>
        <source>entries saved</source>
        <translation>entrées enregistrées</translation>
    </message>
    <message>
        <source>Choose a File for the Entries</source>
        <translation>Choisir un fichier pour les entrées</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Fichiers Markdown (*.md)</translation>
    </message>
    <message>
        <source>(The smallest you can make your diary entries is %1 words.  The largest you can make your diary entries is 1875.)</source>
        <translation>(Vos entrées peuvent être réglées entre%1 et 1875 mots.)</translation>
    </message>
    <message>
        <source>Currently your diary is set up to allow you to enter%1 words, on average, per entry.</source>
        <translation>Votre journal permet actuellement d&apos;écrire en moyenne%1 mots par entrée.</translation>
    </message>
    <message>
        <source>The last entry in your diary is dated %1.  Please enter a date range that is within your diary&apos;s limits.</source>
        <translation>La dernière entrée de votre journal date du %1. Veuillez saisir une période comprise dans votre journal.</translation>
    </message>
    <message>
        <source>Export: %1 to %2   Insert a blank, formated disk into Drive %3:, then click &apos;OK&apos;.</source>
        <translation>Exportation&#xa0;: du %1 au %2   Insérez une disquette vierge et formatée dans le lecteur %3:, puis cliquez sur «&#xa0;OK&#xa0;».</translation>
    </message>
    <message>
        <source>Insert BLANK Disk</source>
        <translation>Insérez une disquette VIERGE</translation>
    </message>
    <message>
        <source>A disk read/write error has occured while trying to write to the disk in Drive %1:, please fix this problem then try again.</source>
        <translation>Une erreur de lecture/écriture s&apos;est produite sur la disquette du lecteur %1:. Corrigez le problème, puis réessayez.</translation>
    </message>
    <message>
        <source>Quillbook was not able to export all the entries you requested.  The disk in Drive A: is full.  You will need to export the rest (after %1) after this Export is completed.</source>
        <translation>Quillbook n&apos;a pas pu exporter toutes les entrées demandées&#xa0;: la disquette du lecteur A: est pleine. Exportez le reste (après le %1) une fois cette exportation terminée.</translation>
    </message>
    <message>
        <source>No entries were exported.  The date range you entered is invalid.</source>
        <translation>Aucune entrée n&apos;a été exportée. La période saisie est incorrecte.</translation>
    </message>
    <message>
        <source>Nothing Exported</source>
        <translation>Rien d&apos;exporté</translation>
    </message>
    <message>
        <source>Your selected entries have been exported.  Label your disk &apos;Exported Entries&apos; and keep it in a secure place as it is not encrypted.</source>
        <translation>Les entrées choisies ont été exportées. Étiquetez la disquette «&#xa0;Entrées exportées&#xa0;» et rangez-la en lieu sûr, car elle n&apos;est pas chiffrée.</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Exportation réussie</translation>
    </message>
    <message>
        <source>An error has occured while trying to export your selected entries.  Please attempt to correct the problem.  If you keep getting this message, and you don&apos;t have any external problems, your diary file may be corrupted.  See &apos;Data File Access Error&apos; in &apos;Help&apos; for important information.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;exportation des entrées choisies. Essayez de corriger le problème. Si ce message revient sans cause extérieure, votre fichier journal est peut-être endommagé. Voir «&#xa0;Data File Access Error&#xa0;» dans l&apos;aide pour des informations importantes.</translation>
    </message>
    <message>
        <source>You will need approximately %1 bytes free on your hard drive to complete this procedure.<byte value="xd"/>
<byte value="xd"/>
Click &apos;OK&apos; to continue.</source>
        <translation>Cette opération nécessite environ %1 octets libres sur votre disque dur.<byte value="xd"/>
<byte value="xd"/>
Cliquez sur «&#xa0;OK&#xa0;» pour continuer.</translation>
    </message>
    <message>
        <source>Hard Drive Space</source>
        <translation>Espace sur le disque dur</translation>
    </message>
    <message>
        <source>Nothing imported.  All the entries you tried to import are already in your diary.</source>
        <translation>Rien n&apos;a été importé&#xa0;: toutes les entrées à importer sont déjà dans votre journal.</translation>
    </message>
    <message>
        <source>Nothing Imported</source>
        <translation>Rien d&apos;importé</translation>
    </message>
    <message>
        <source>The &apos;Bookmarks&apos; that you&apos;ve created may not coorespond to the appropriate diary entry(s) now.  Check them and make any changes that you need to.</source>
        <translation>Vos signets ne correspondent peut-être plus aux bonnes entrées. Vérifiez-les et modifiez-les si besoin.</translation>
    </message>
    <message>
        <source>Note on Bookmarks</source>
        <translation>Remarque sur les signets</translation>
    </message>
    <message>
        <source>%1 entries not imported because your diary already contains them.</source>
        <translation>%1 entrées non importées, car votre journal les contient déjà.</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Doublons</translation>
    </message>
    <message>
        <source>Import successful.</source>
        <translation>Importation réussie.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>An error has occured while trying to read your &apos;Exported Entries&apos; disk.  Please correct this problem, then try again.  If you keep getting this message, your diary my be corrupted.  See &apos;Data Access File Error&apos; in &apos;Help&apos; for important information.</source>
        <translation>Une erreur s&apos;est produite lors de la lecture de votre disquette «&#xa0;Entrées exportées&#xa0;». Corrigez le problème, puis réessayez. Si ce message revient, votre journal est peut-être endommagé. Voir «&#xa0;Data File Access Error&#xa0;» dans l&apos;aide pour des informations importantes.</translation>
    </message>
    <message>
        <source>Quillbook can not import these entries.  Your diary would then hold more than 9,999 entries, the most a Quillbook diary can hold.  Export a shorter range of dates, or import into another diary.</source>
        <translation>Quillbook ne peut pas importer ces entrées&#xa0;: votre journal contiendrait alors plus de 9&#xa0;999 entrées, le maximum pour un journal Quillbook. Exportez une période plus courte ou importez-les dans un autre journal.</translation>
    </message>
    <message>
        <source>Too Many Entries</source>
        <translation>Trop d&apos;entrées</translation>
    </message>
    <message>
        <source>Quillbook will permit you to reconfigure your max entry size to 1875 words.  You are already up to this limit with your largest entry, Quillbook cannot reconfigure your file any larger or smaller.  Sorry.</source>
        <translation>Quillbook permet une taille d&apos;entrée de 1875 mots au plus. Votre plus longue entrée atteint déjà cette limite&#xa0;: désolé, Quillbook ne peut reconfigurer votre fichier ni plus grand ni plus petit.</translation>
    </message>
    <message>
        <source>Can&apos;t Reconfigure</source>
        <translation>Reconfiguration impossible</translation>
    </message>
    <message>
        <source>You already have your diary entry limit set to %1.</source>
        <translation>La limite de vos entrées est déjà réglée sur %1.</translation>
    </message>
    <message>
        <source>Can&apos;t Change</source>
        <translation>Aucun changement possible</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and 1875.</source>
        <translation>Veuillez saisir un nombre entre%1 et 1875.</translation>
    </message>
    <message>
        <source>Invalid Number of Words</source>
        <translation>Nombre de mots incorrect</translation>
    </message>
    <message>
        <source>You will need %1 bytes free on your hard drive to complete this procedure.<byte value="xd"/>
<byte value="xd"/>
Click &apos;OK&apos; to continue.</source>
        <translation>Cette opération nécessite %1 octets libres sur votre disque dur.<byte value="xd"/>
<byte value="xd"/>
Cliquez sur «&#xa0;OK&#xa0;» pour continuer.</translation>
    </message>
    <message>
        <source>An unexpected error has occured while trying to accomplish this procedure.  Check to see that your hard drive is functioning properly, then try again.</source>
        <translation>Une erreur inattendue s&apos;est produite pendant cette opération. Vérifiez que votre disque dur fonctionne correctement, puis réessayez.</translation>
    </message>
    <message>
        <source>Your hard drive if full and doesn&apos;t have enough room to perform this procedure.  Make room on your hard drive and attempt this procedure again.</source>
        <translation>Votre disque dur est plein et n&apos;a pas assez de place pour cette opération. Libérez de la place, puis réessayez.</translation>
    </message>
    <message>
        <source>Your diary file has been successfully reconfigured to allow an average maximum number of words per entry of %1.</source>
        <translation>Votre fichier journal a bien été reconfiguré&#xa0;: il permet désormais en moyenne%1 mots au plus par entrée.</translation>
    </message>
    <message>
        <source>Reconfigured successfully</source>
        <translation>Reconfiguration réussie</translation>
    </message>
    <message>
        <source>Export Entries</source>
        <translation>Exporter des entrées</translation>
    </message>
    <message>
        <source>Please enter a range of entries dates to export:</source>
        <translation>Saisissez la période des entrées à exporter&#xa0;:</translation>
    </message>
    <message>
        <source>Export to Drive:</source>
        <translation>Exporter vers le lecteur&#xa0;:</translation>
    </message>
    <message>
        <source>Please wait while Quillbook exports your selected entries...</source>
        <translation>Veuillez patienter pendant que Quillbook exporte les entrées choisies...</translation>
    </message>
    <message>
        <source>entries exported</source>
        <translation>entrées exportées</translation>
    </message>
    <message>
        <source>Import Entries</source>
        <translation>Importer des entrées</translation>
    </message>
    <message>
        <source>Import - Lost Entries</source>
        <translation>Importation - entrées perdues</translation>
    </message>
    <message>
        <source>Insert your &apos;Exported Entries&apos;</source>
        <translation>Insérez votre disquette «&#xa0;Entrées exportées&#xa0;»</translation>
    </message>
    <message>
        <source>disk into Drive</source>
        <translation>dans le lecteur</translation>
    </message>
    <message>
        <source>Click &apos;OK&apos; to begin importing.</source>
        <translation>Cliquez sur «&#xa0;OK&#xa0;» pour lancer l&apos;importation.</translation>
    </message>
    <message>
        <source>Quillbook is importing your entries into your diary.  Please wait...</source>
        <translation>Quillbook importe les entrées dans votre journal. Veuillez patienter...</translation>
    </message>
    <message>
        <source>Because of the size of your current diary&apos;s entries, some entries couldn&apos;t be imported.  The dates are listed below.</source>
        <translation>En raison de la taille des entrées de votre journal, certaines entrées n&apos;ont pas pu être importées. Leurs dates figurent ci-dessous.</translation>
    </message>
    <message>
        <source>Your diary&apos;s entries are configured to 1875 words. The largest Quillbook will allow, can&apos;t import the entries listed below.</source>
        <translation>Les entrées de votre journal sont déjà réglées sur 1875 mots, le maximum autorisé par Quillbook&#xa0;: les entrées ci-dessous ne peuvent pas être importées.</translation>
    </message>
    <message>
        <source>Lost Entries:</source>
        <translation>Entrées perdues&#xa0;:</translation>
    </message>
    <message>
        <source>(Reconfigure diary to          words.)</source>
        <translation>(Reconfigurer le journal à          mots.)</translation>
    </message>
    <message>
        <source>(Reconfigure diary to </source>
        <translation>(Reconfigurer le journal à </translation>
    </message>
    <message>
        <source>See &apos;Importing Lost Entries&apos; in &apos;Help&apos; for important information.</source>
        <translation>Voir «&#xa0;Importing Lost Entries&#xa0;» dans l&apos;aide pour des informations importantes.</translation>
    </message>
    <message>
        <source>Reconfigure Diary File</source>
        <translation>Reconfigurer le fichier journal</translation>
    </message>
    <message>
        <source>Please wait while Quillbook analyzes your diary file...</source>
        <translation>Veuillez patienter pendant que Quillbook analyse votre fichier journal...</translation>
    </message>
    <message>
        <source>Please enter the average maximum number of words per entry you would like your diary set to:</source>
        <translation>Saisissez le nombre moyen maximal de mots par entrée souhaité pour votre journal&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Reconfigure</source>
        <translation>&amp;Reconfigurer</translation>
    </message>
    <message>
        <source>Reconfiguring</source>
        <translation>Reconfiguration</translation>
    </message>
    <message>
        <source>Quillbook is now reconfiguring your diary file. Please wait...</source>
        <translation>Quillbook reconfigure votre fichier journal. Veuillez patienter...</translation>
    </message>
    <message>
        <source>Choose the folder for drive %1:</source>
        <translation>Choisir le dossier du lecteur %1:</translation>
    </message>
    <message>
        <source>The folder %1 cannot stand for drive %2: because it is the installation directory %3.  Making a key disk or exporting deletes every file in the drive&apos;s folder, which would erase your diaries.  Please choose a folder of its own for drive %2:</source>
        <translation>Le dossier %1 ne peut pas tenir lieu de lecteur %2:, car c&apos;est le dossier d&apos;installation %3. Créer une disquette clé ou exporter efface tous les fichiers du dossier du lecteur, ce qui effacerait vos journaux. Veuillez choisir un dossier réservé au lecteur %2:</translation>
    </message>
    <message>
        <source>The folder %1 cannot stand for drive %2: because it holds the installation directory %3.  Making a key disk or exporting deletes every file in the drive&apos;s folder, which would erase your diaries.  Please choose a folder of its own for drive %2:</source>
        <translation>Le dossier %1 ne peut pas tenir lieu de lecteur %2:, car il contient le dossier d&apos;installation %3. Créer une disquette clé ou exporter efface tous les fichiers du dossier du lecteur, ce qui effacerait vos journaux. Veuillez choisir un dossier réservé au lecteur %2:</translation>
    </message>
    <message>
        <source>Drive Folder Refused</source>
        <translation>Dossier de lecteur refusé</translation>
    </message>
    <message>
        <source>The folder %1 stands for drive %2: until you leave Quillbook, but it could not be kept for the next start in %3.</source>
        <translation>Le dossier %1 tient lieu de lecteur %2: jusqu&apos;à la fermeture de Quillbook, mais n&apos;a pas pu être conservé dans %3 pour le prochain démarrage.</translation>
    </message>
    <message>
        <source>Drive Folder Not Kept</source>
        <translation>Dossier de lecteur non conservé</translation>
    </message>
    <message>
        <source>Drive folders</source>
        <translation>Dossiers des lecteurs</translation>
    </message>
    <message>
        <source>&amp;Drive A:...</source>
        <translation>Lecteur &amp;A:...</translation>
    </message>
    <message>
        <source>D&amp;rive B:...</source>
        <translation>Lecteur &amp;B:...</translation>
    </message>
    <message>
        <source>(not set: chosen when first needed)</source>
        <translation>(non défini&#xa0;: choisi à la première utilisation)</translation>
    </message>
    <message>
        <source>  (--drive-a or QUILLBOOK_DRIVE_A)</source>
        <translation>  (--drive-a ou QUILLBOOK_DRIVE_A)</translation>
    </message>
    <message>
        <source>  (--drive-b or QUILLBOOK_DRIVE_B)</source>
        <translation>  (--drive-b ou QUILLBOOK_DRIVE_B)</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>The language of Quillbook&apos;s windows. A new choice takes effect when Quillbook next starts.</source>
        <translation>La langue des fenêtres de Quillbook. Un nouveau choix prend effet au prochain démarrage de Quillbook.</translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation>MM-JJ-AAAA</translation>
    </message>
    <message>
        <source>jrnl &amp;JSON</source>
        <translation>&amp;JSON jrnl</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>The help pages are in English.</source>
        <translation>Les pages d&apos;aide sont en anglais.</translation>
    </message>
    <message>
        <source>Please type a passphrase for the back-ups.</source>
        <translation>Veuillez saisir une phrase secrète pour les sauvegardes.</translation>
    </message>
    <message>
        <source>The two passphrases are not the same.  Please type the passphrase in both boxes again.</source>
        <translation>Les deux phrases secrètes ne sont pas identiques. Saisissez-la à nouveau dans les deux zones.</translation>
    </message>
    <message>
        <source>The back-up key could not be made.  The encrypted back-up stays as it was.</source>
        <translation>La clé des sauvegardes n&apos;a pas pu être créée. La sauvegarde chiffrée reste inchangée.</translation>
    </message>
    <message>
        <source>The back-ups written from now on open with the new passphrase.  The archives written before keep the passphrase they were written with.</source>
        <translation>Les sauvegardes écrites désormais s&apos;ouvrent avec la nouvelle phrase secrète. Les archives écrites auparavant gardent leur phrase secrète d&apos;origine.</translation>
    </message>
    <message>
        <source>Encrypted back-up</source>
        <translation>Sauvegarde chiffrée</translation>
    </message>
    <message>
        <source>Back up to a &amp;folder on exit</source>
        <translation>Sauvegarder dans un &amp;dossier en quittant</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>Pa&amp;rcourir...</translation>
    </message>
    <message>
        <source>Back-up folder</source>
        <translation>Dossier de sauvegarde</translation>
    </message>
    <message>
        <source>&amp;Keep:</source>
        <translation>Co&amp;nserver&#xa0;:</translation>
    </message>
    <message>
        <source>Back-ups to keep</source>
        <translation>Sauvegardes à conserver</translation>
    </message>
    <message>
        <source> archives</source>
        <translation> archives</translation>
    </message>
    <message>
        <source>Change Back-&amp;up Passphrase...</source>
        <translation>Changer la &amp;phrase secrète...</translation>
    </message>
    <message>
        <source>Choose a Folder for the Encrypted Back-ups</source>
        <translation>Choisir un dossier pour les sauvegardes chiffrées</translation>
    </message>
    <message>
        <source>Back-up Passphrase</source>
        <translation>Phrase secrète des sauvegardes</translation>
    </message>
    <message>
        <source>The back-ups Quillbook writes on exit are encrypted.  Choose the passphrase that will open them; it is not asked at exit, and Quillbook keeps no copy of it.</source>
        <translation>Les sauvegardes que Quillbook écrit en quittant sont chiffrées. Choisissez la phrase secrète qui les ouvrira&#xa0;; elle n&apos;est pas demandée en quittant, et Quillbook n&apos;en garde aucune copie.</translation>
    </message>
    <message>
        <source>&amp;Passphrase:</source>
        <translation>&amp;Phrase secrète&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>&amp;Confirmez-la&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quillbook can not lock its installation because Quillbook.lock is a folder. Remove it, then start Quillbook again.</source>
        <translation>Quillbook ne peut pas verrouiller son installation, car Quillbook.lock est un dossier. Supprimez-le, puis relancez Quillbook.</translation>
    </message>
    <message>
        <source>Quillbook can not lock its installation because Quillbook.lock is a symbolic link. Remove it, then start Quillbook again.</source>
        <translation>Quillbook ne peut pas verrouiller son installation, car Quillbook.lock est un lien symbolique. Supprimez-le, puis relancez Quillbook.</translation>
    </message>
    <message>
        <source>Quillbook can not lock its installation because Quillbook.lock is not a regular file. Remove it, then start Quillbook again.</source>
        <translation>Quillbook ne peut pas verrouiller son installation, car Quillbook.lock n&apos;est pas un fichier ordinaire. Supprimez-le, puis relancez Quillbook.</translation>
    </message>
    <message>
        <source>Quillbook can not lock its installation because Quillbook.lock belongs to another user. Move it elsewhere, then start Quillbook again.</source>
        <translation>Quillbook ne peut pas verrouiller son installation, car Quillbook.lock appartient à un autre utilisateur. Déplacez-le ailleurs, puis relancez Quillbook.</translation>
    </message>
    <message>
        <source>Quillbook can not lock its installation because Quillbook.lock is a file with another name too (a hard link). Remove it, then start Quillbook again.</source>
        <translation>Quillbook ne peut pas verrouiller son installation, car Quillbook.lock porte aussi un autre nom (un lien physique). Supprimez-le, puis relancez Quillbook.</translation>
    </message>
    <message>
        <source>Quillbook can not lock its installation because Quillbook.lock is a file that Quillbook did not write. Move it elsewhere, then start Quillbook again.</source>
        <translation>Quillbook ne peut pas verrouiller son installation, car Quillbook.lock n&apos;a pas été écrit par Quillbook. Déplacez-le ailleurs, puis relancez Quillbook.</translation>
    </message>
    <message>
        <source>Quillbook can not lock its installation because Quillbook.lock can not be opened (%1). Mend that, then start Quillbook again.</source>
        <translation>Quillbook ne peut pas verrouiller son installation, car Quillbook.lock ne peut pas être ouvert (%1). Corrigez cela, puis relancez Quillbook.</translation>
    </message>
    <message>
        <source>Installation Not Locked</source>
        <translation>Installation non verrouillée</translation>
    </message>
    <message>
        <source>this installation is not locked (its file system is read-only): a second Quillbook started on it is not kept out</source>
        <translation>cette installation n&apos;est pas verrouillée (son système de fichiers est en lecture seule)&#xa0;: un second Quillbook lancé dessus n&apos;est pas écarté</translation>
    </message>
    <message>
        <source>this installation is not locked (its folder is read-only): a second Quillbook started on it is not kept out</source>
        <translation>cette installation n&apos;est pas verrouillée (son dossier est en lecture seule)&#xa0;: un second Quillbook lancé dessus n&apos;est pas écarté</translation>
    </message>
    <message>
        <source>this installation is not locked (its file system can not lock files): a second Quillbook started on it is not kept out</source>
        <translation>cette installation n&apos;est pas verrouillée (son système de fichiers ne sait pas verrouiller les fichiers)&#xa0;: un second Quillbook lancé dessus n&apos;est pas écarté</translation>
    </message>
    <message>
        <source>%1, left by an earlier run, is kept: it may still be needed</source>
        <translation>%1, laissé par une exécution précédente, est conservé&#xa0;: il peut encore servir</translation>
    </message>
    <message>
        <source>%1 ended in %2 byte of a new day&apos;s record cut short; it was cut off, every entry is as it was</source>
        <translation>%1 se terminait par %2 octet d&apos;un nouvel enregistrement du jour interrompu&#xa0;; il a été retiré, chaque entrée est intacte</translation>
    </message>
    <message>
        <source>%1 ended in %2 bytes of a new day&apos;s record cut short; they were cut off, every entry is as it was</source>
        <translation>%1 se terminait par %2 octets d&apos;un nouvel enregistrement du jour interrompu&#xa0;; ils ont été retirés, chaque entrée est intacte</translation>
    </message>
    <message>
        <source>%1 ends in %2 byte that is no whole record; it is left as it is</source>
        <translation>%1 se termine par %2 octet qui ne forme pas un enregistrement entier&#xa0;; il est laissé tel quel</translation>
    </message>
    <message>
        <source>%1 ends in %2 bytes that are no whole record; they are left as they are</source>
        <translation>%1 se termine par %2 octets qui ne forment pas un enregistrement entier&#xa0;; ils sont laissés tels quels</translation>
    </message>
    <message>
        <source>the archive could not be written</source>
        <translation>l&apos;archive n&apos;a pas pu être écrite</translation>
    </message>
    <message>
        <source>The encrypted back-up could not be written to %1 (%2).  Your diaries are as they were; the older back-ups there are kept.</source>
        <translation>La sauvegarde chiffrée n&apos;a pas pu être écrite dans %1 (%2). Vos journaux sont intacts&#xa0;; les sauvegardes plus anciennes y sont conservées.</translation>
    </message>
    <message>
        <source>No Encrypted Back-Up</source>
        <translation>Aucune sauvegarde chiffrée</translation>
    </message>
    <message>
        <source>Back Up to &amp;Archive...</source>
        <translation>Sauvegarder dans une &amp;archive...</translation>
    </message>
    <message>
        <source>Restore from Arc&amp;hive...</source>
        <translation>Restaurer depuis une arc&amp;hive...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Find in Entry...</source>
        <translation>Rec&amp;hercher dans l&apos;entrée...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Occurrence &amp;suivante</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Occurrence &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Fin&amp;d in entry:</source>
        <translation>Rec&amp;hercher dans l&apos;entrée&#xa0;:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>The occurrence before (Shift+F3)</source>
        <translation>L&apos;occurrence précédente (Maj+F3)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>The next occurrence (F3)</source>
        <translation>L&apos;occurrence suivante (F3)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the bar (Escape)</source>
        <translation>Fermer la barre (Échap)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 trouvée(s)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not kept in your word list (%2 could not be written); it counts as right until Quillbook ends</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas été ajouté à votre liste de mots (%2 n&apos;a pas pu être écrit)&#xa0;; il compte comme juste jusqu&apos;à la fermeture de Quillbook</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>a file was not found</source>
        <translation>un fichier est introuvable</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
    <message>
        <source>Please type a passphrase for the archive.</source>
        <translation>Veuillez saisir une phrase secrète pour l&apos;archive.</translation>
    </message>
    <message>
        <source>An archive cannot be saved in the folder that holds your diaries (%1).  Please choose another folder.</source>
        <translation>Une archive ne peut pas être enregistrée dans le dossier de vos journaux (%1). Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>Your diaries were saved in the encrypted archive %1.  Keep the passphrase safe: without it the archive cannot be opened.</source>
        <translation>Vos journaux ont été enregistrés dans l&apos;archive chiffrée %1. Gardez la phrase secrète en lieu sûr&#xa0;: sans elle, l&apos;archive ne peut pas être ouverte.</translation>
    </message>
    <message>
        <source>Archive Saved</source>
        <translation>Archive enregistrée</translation>
    </message>
    <message>
        <source>The archive could not be written (%1).  Nothing was saved as %2.</source>
        <translation>L&apos;archive n&apos;a pas pu être écrite (%1). Rien n&apos;a été enregistré sous %2.</translation>
    </message>
    <message>
        <source>Please choose the archive to restore.</source>
        <translation>Veuillez choisir l&apos;archive à restaurer.</translation>
    </message>
    <message>
        <source>Please choose a new or empty folder to restore the archive into.</source>
        <translation>Veuillez choisir un dossier nouveau ou vide où restaurer l&apos;archive.</translation>
    </message>
    <message>
        <source>The folder %1 is not empty.  An archive is restored only into a new or empty folder, so that no diary is replaced.</source>
        <translation>Le dossier %1 n&apos;est pas vide. Une archive n&apos;est restaurée que dans un dossier nouveau ou vide, afin qu&apos;aucun journal ne soit remplacé.</translation>
    </message>
    <message>
        <source>This archive can not be opened with this passphrase, or it has been changed.</source>
        <translation>Cette archive ne s&apos;ouvre pas avec cette phrase secrète, ou elle a été modifiée.</translation>
    </message>
    <message>
        <source>This archive was written by a newer version of Quillbook, which this version cannot read.  Nothing was restored.</source>
        <translation>Cette archive a été écrite par une version plus récente de Quillbook, que cette version ne sait pas lire. Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be read (%2).</source>
        <translation>L&apos;archive %1 ne peut pas être lue (%2).</translation>
    </message>
    <message>
        <source>The archive was restored in %1.  To use those diaries, start Quillbook with --dir %1.</source>
        <translation>L&apos;archive a été restaurée dans %1. Pour utiliser ces journaux, lancez Quillbook avec --dir %1.</translation>
    </message>
    <message>
        <source>Archive Restored</source>
        <translation>Archive restaurée</translation>
    </message>
    <message>
        <source>The archive could not be restored (%1).  Nothing was written.</source>
        <translation>L&apos;archive n&apos;a pas pu être restaurée (%1). Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Back Up to Archive</source>
        <translation>Sauvegarder dans une archive</translation>
    </message>
    <message>
        <source>Quillbook writes every diary of this installation into one encrypted archive, to keep on a USB stick, a back-up disk or a cloud folder.  Only this passphrase opens it again.</source>
        <translation>Quillbook écrit tous les journaux de cette installation dans une seule archive chiffrée, à garder sur une clé USB, un disque de sauvegarde ou un dossier en ligne. Seule cette phrase secrète permet de la rouvrir.</translation>
    </message>
    <message>
        <source>&amp;Save Archive...</source>
        <translation>&amp;Enregistrer l&apos;archive...</translation>
    </message>
    <message>
        <source>Please wait while Quillbook writes the encrypted archive...</source>
        <translation>Veuillez patienter pendant que Quillbook écrit l&apos;archive chiffrée...</translation>
    </message>
    <message>
        <source>Choose a File for the Archive</source>
        <translation>Choisir un fichier pour l&apos;archive</translation>
    </message>
    <message>
        <source>Quillbook archives (*.qba)</source>
        <translation>Archives Quillbook (*.qba)</translation>
    </message>
    <message>
        <source>Restore from Archive</source>
        <translation>Restaurer depuis une archive</translation>
    </message>
    <message>
        <source>Quillbook restores the diaries of an archive into a new or empty folder.  The diaries you are using now are not changed.</source>
        <translation>Quillbook restaure les journaux d&apos;une archive dans un dossier nouveau ou vide. Les journaux que vous utilisez ne sont pas modifiés.</translation>
    </message>
    <message>
        <source>Archi&amp;ve:</source>
        <translation>Archi&amp;ve&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Brows&amp;e...</source>
        <translation>Parcour&amp;ir...</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>Resta&amp;urer</translation>
    </message>
    <message>
        <source>Please wait while Quillbook reads and checks the archive...</source>
        <translation>Veuillez patienter pendant que Quillbook lit et vérifie l&apos;archive...</translation>
    </message>
    <message>
        <source>Choose the Archive to Restore</source>
        <translation>Choisir l&apos;archive à restaurer</translation>
    </message>
    <message>
        <source>Choose a New or Empty Folder</source>
        <translation>Choisir un dossier nouveau ou vide</translation>
    </message>
    <message>
        <source>Entries found: %1
Dates: %2 to %3
Days joined: %4
Bookmarks to add: %5</source>
        <translation>Entrées trouvées&#xa0;: %1
Dates&#xa0;: du %2 au %3
Jours regroupés&#xa0;: %4
Signets à ajouter&#xa0;: %5</translation>
    </message>
    <message>
        <source>%1: %2 characters, more than this diary&apos;s entries hold (%3); listed under Lost Entries</source>
        <translation>%1&#xa0;: %2 caractères, plus que ne contiennent les entrées de ce journal (%3)&#xa0;; classée dans les entrées perdues</translation>
    </message>
    <message>
        <source>Quillbook could not read this journal: %1</source>
        <translation>Quillbook n&apos;a pas pu lire ce journal&#xa0;: %1</translation>
    </message>
    <message>
        <source>Journal Not Read</source>
        <translation>Journal non lu</translation>
    </message>
    <message>
        <source>The journal holds no entry that a diary can take.</source>
        <translation>Le journal ne contient aucune entrée qu&apos;un journal Quillbook puisse accueillir.</translation>
    </message>
    <message>
        <source>Nothing to Import</source>
        <translation>Rien à importer</translation>
    </message>
    <message>
        <source>The journal has %1 days of entries; a diary holds at most 9999.  Nothing was imported.</source>
        <translation>Le journal contient des entrées sur %1 jours&#xa0;; un journal en contient au plus 9999. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>An error has occured while trying to prepare the journal&apos;s entries for the import.  Nothing was imported.</source>
        <translation>Une erreur s&apos;est produite lors de la préparation des entrées du journal pour l&apos;importation. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>1 bookmark was added for starred entries.</source>
        <translation>1 signet a été ajouté pour les entrées marquées.</translation>
    </message>
    <message>
        <source>%1 bookmarks were added for starred entries.</source>
        <translation>%1 signets ont été ajoutés pour les entrées marquées.</translation>
    </message>
    <message>
        <source>%1  These were not:%2</source>
        <translation>%1  Ceux-ci ne l&apos;ont pas été&#xa0;:%2</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>Import from Another Journal</source>
        <translation>Importer d&apos;un autre journal</translation>
    </message>
    <message>
        <source>Journal &amp;format:</source>
        <translation>&amp;Format du journal&#xa0;:</translation>
    </message>
    <message>
        <source>jrnl file</source>
        <translation>Fichier jrnl</translation>
    </message>
    <message>
        <source>jrnl folder (YYYY/MM/DD.txt)</source>
        <translation>Dossier jrnl (AAAA/MM/JJ.txt)</translation>
    </message>
    <message>
        <source>jrnl JSON</source>
        <translation>JSON jrnl</translation>
    </message>
    <message>
        <source>Day One folder (.dayone)</source>
        <translation>Dossier Day One (.dayone)</translation>
    </message>
    <message>
        <source>Day One JSON</source>
        <translation>JSON Day One</translation>
    </message>
    <message>
        <source>RedNotebook data folder</source>
        <translation>Dossier de données RedNotebook</translation>
    </message>
    <message>
        <source>Dated files folder (YYYY-MM-DD.md or .txt)</source>
        <translation>Dossier de fichiers datés (AAAA-MM-JJ.md ou .txt)</translation>
    </message>
    <message>
        <source>Journal:</source>
        <translation>Journal&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>C&amp;hoisir...</translation>
    </message>
    <message>
        <source>Choose the journal&apos;s file or folder.</source>
        <translation>Choisissez le fichier ou le dossier du journal.</translation>
    </message>
    <message>
        <source>&amp;What will not fit:</source>
        <translation>&amp;Ce qui ne tient pas&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Choose the Journal&apos;s File</source>
        <translation>Choisir le fichier du journal</translation>
    </message>
    <message>
        <source>Choose the Journal&apos;s Folder</source>
        <translation>Choisir le dossier du journal</translation>
    </message>
    <message>
        <source>Import from drive</source>
        <translation>Importer depuis le lecteur</translation>
    </message>
    <message>
        <source>Import from Another &amp;Journal...</source>
        <translation>Importer d&apos;un autre &amp;journal...</translation>
    </message>
    <message>
        <source>The following has been printed from %1&apos;s Diary:</source>
        <translation>Extrait du journal de %1&#xa0;:</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>est un dossier</translation>
    </message>
    <message>
        <source>is a symbolic link</source>
        <translation>est un lien symbolique</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>belongs to another user</source>
        <translation>appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>is a file with another name too (a hard link)</source>
        <translation>est un fichier qui porte aussi un autre nom (un lien physique)</translation>
    </message>
    <message>
        <source>is a file that Quillbook did not write</source>
        <translation>est un fichier que Quillbook n&apos;a pas écrit</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>is in the way</source>
        <translation>est en travers du chemin</translation>
    </message>
    <message>
        <source>Passphrase for the archive: </source>
        <translation>Phrase secrète pour l&apos;archive&#xa0;: </translation>
    </message>
    <message>
        <source>The same passphrase again: </source>
        <translation>La même phrase secrète encore une fois&#xa0;: </translation>
    </message>
    <message>
        <source>Passphrase of the archive: </source>
        <translation>Phrase secrète de l&apos;archive&#xa0;: </translation>
    </message>
    <message>
        <source>archive needs the name of the archive file to write.</source>
        <translation>archive a besoin du nom du fichier d&apos;archive à écrire.</translation>
    </message>
    <message>
        <source>restore needs the archive file and --into DIR.</source>
        <translation>restore a besoin du fichier d&apos;archive et de --into DIR.</translation>
    </message>
    <message>
        <source>restore needs --into DIR, a new or empty folder.</source>
        <translation>restore a besoin de --into DIR, un dossier nouveau ou vide.</translation>
    </message>
    <message>
        <source>%1 is given twice.</source>
        <translation>%1 est donné deux fois.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 a besoin d&apos;une valeur.</translation>
    </message>
    <message>
        <source>the passphrase is empty; nothing was written.</source>
        <translation>la phrase secrète est vide&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>the two passphrases differ; nothing was written.</source>
        <translation>les deux phrases secrètes ne sont pas identiques&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Quillbook (process %1) is using the installation in %2; close it and try again. Nothing was written.</source>
        <translation>Quillbook (processus %1) utilise l&apos;installation dans %2&#xa0;; fermez-le et réessayez. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Quillbook is using the installation in %1; close it and try again. Nothing was written.</source>
        <translation>Quillbook utilise l&apos;installation dans %1&#xa0;; fermez-le et réessayez. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>the installation in %1 cannot be locked because Quillbook.lock %2; nothing was written.</source>
        <translation>l&apos;installation dans %1 ne peut pas être verrouillée, car Quillbook.lock %2&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 is a file of the installation itself; name another file for the archive.</source>
        <translation>%1 est un fichier de l&apos;installation elle-même&#xa0;; indiquez un autre fichier pour l&apos;archive.</translation>
    </message>
    <message>
        <source>the archive %1 was not written: %2.</source>
        <translation>le fichier d&apos;archive %1 n&apos;a pas été écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1: %2 files archived.
</source>
        <translation>%1&#xa0;: %2 fichiers archivés.
</translation>
    </message>
    <message>
        <source>this archive was written in a newer format than this Quillbook can read; nothing was restored.</source>
        <translation>cette archive a été écrite dans un format plus récent que celui que ce Quillbook sait lire&#xa0;; rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>%1 is not a new or empty folder; an archive is restored only into one. Nothing was restored.</source>
        <translation>%1 n&apos;est pas un dossier nouveau ou vide&#xa0;; une archive n&apos;est restaurée que dans un tel dossier. Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>nothing was restored: %1.</source>
        <translation>rien n&apos;a été restauré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>the archive %1 cannot be read: %2.</source>
        <translation>le fichier d&apos;archive %1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1: the archive is restored.
</source>
        <translation>%1&#xa0;: l&apos;archive est restaurée.
</translation>
    </message>
    <message>
        <source>permission to write there was denied</source>
        <translation>l&apos;autorisation d&apos;y écrire a été refusée</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>son dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>error %1 occurred</source>
        <translation>l&apos;erreur %1 s&apos;est produite</translation>
    </message>
    <message>
        <source>convert needs --from FORMAT SOURCE --to FOLDER; FORMAT is jrnl, jrnl-json, dayone, dayone-json, rednotebook or dated-files.</source>
        <translation>convert a besoin de --from FORMAT SOURCE --to FOLDER&#xa0;; FORMAT est jrnl, jrnl-json, dayone, dayone-json, rednotebook ou dated-files.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a journal format; use jrnl, jrnl-json, dayone, dayone-json, rednotebook or dated-files.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un format de journal&#xa0;; utilisez jrnl, jrnl-json, dayone, dayone-json, rednotebook ou dated-files.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>the journal cannot be read: %1</source>
        <translation>le journal ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 holds no entry that a diary can take.</source>
        <translation>%1 ne contient aucune entrée qu&apos;un journal puisse recevoir.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 n&apos;a pas été écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: starred; the transfer file carries no bookmark, so &quot;%2&quot; is not made (Import from Another Journal makes it)</source>
        <translation>%1&#xa0;: marquée&#xa0;; le fichier de transfert ne transporte pas de signet, «&#xa0;%2&#xa0;» n&apos;est donc pas créé («&#xa0;Importer d&apos;un autre journal&#xa0;» le crée)</translation>
    </message>
    <message>
        <source>1 entry read</source>
        <translation>1 entrée lue</translation>
    </message>
    <message>
        <source>%1 entries read</source>
        <translation>%1 entrées lues</translation>
    </message>
    <message>
        <source>1 day (%1 joined)</source>
        <translation>1 jour (regroupés&#xa0;: %1)</translation>
    </message>
    <message>
        <source>%1 days (%2 joined)</source>
        <translation>%1 jours (regroupés&#xa0;: %2)</translation>
    </message>
    <message>
        <source>%1, %2 written to %3</source>
        <translation>%1, %2&#xa0;; fichier écrit&#xa0;: %3</translation>
    </message>
    <message>
        <source>export needs the row number of a diary.</source>
        <translation>export a besoin du numéro d&apos;un journal.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; after %2 is not a date; write it as mm-dd-yyyy.</source>
        <translation>«&#xa0;%1&#xa0;» après %2 n&apos;est pas une date&#xa0;; écrivez-la sous la forme mm-dd-yyyy.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a format; use text, markdown or json.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un format&#xa0;; utilisez text, markdown ou json.</translation>
    </message>
    <message>
        <source>an entry dated &quot;%1&quot;, which is not a valid date, is left out of the range.</source>
        <translation>une entrée datée «&#xa0;%1&#xa0;», qui n&apos;est pas une date valide, est laissée hors de la période.</translation>
    </message>
    <message>
        <source>no entry of this diary lies within the dates given; nothing exported.</source>
        <translation>aucune entrée de ce journal ne se trouve entre les dates indiquées&#xa0;; rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <source>this diary has no entries; nothing exported.</source>
        <translation>ce journal n&apos;a aucune entrée&#xa0;; rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <source>Usage: quillbook-tool [--dir DIR] COMMAND [ARGUMENTS]

Reads a Quillbook installation (GenInfo.qbg and its diary files) without
changing any file (restore writes a new one). DIR is the installation
directory; it defaults to QUILLBOOK_DIR, else ~/Quillbook, as for the
program (--dir . is the current directory).

Commands:
</source>
        <translation>Utilisation&#xa0;: quillbook-tool [--dir DIR] COMMAND [ARGUMENTS]

Lit une installation de Quillbook (GenInfo.qbg et ses fichiers journaux)
sans modifier aucun fichier (restore en écrit une nouvelle). DIR est le
répertoire d&apos;installation&#xa0;; par défaut QUILLBOOK_DIR, sinon ~/Quillbook,
comme pour le programme (--dir . est le répertoire courant).

Commandes&#xa0;:
</translation>
    </message>
    <message>
        <source>  list       one line per diary, separated by tabs: row, owner name, diary
             file name, words setting, &apos;password&apos; or &apos;-&apos;, and the entry
             count from the diary file&apos;s header (&apos;?&apos; with a warning when
             the diary file cannot be read; the exit status stays 0)
</source>
        <translation>  list       une ligne par journal, séparée par des tabulations&#xa0;: numéro, nom
             du propriétaire, nom du fichier journal, réglage du nombre de
             mots, «&#xa0;password&#xa0;» ou «&#xa0;-&#xa0;», et le nombre d&apos;entrées de l&apos;en-tête
             du fichier journal («&#xa0;?&#xa0;» avec un avertissement si le fichier
             journal ne peut pas être lu&#xa0;; le code de sortie reste 0)
</translation>
    </message>
    <message>
        <source>  dump ROW   every entry of the diary in registry row ROW, one line each:
             the date (mm-dd-yyyy), a tab, and the text in UTF-8. A line
             break is written as \n, a backslash as \\, and any other
             control character as \xHH. A diary with a password asks for
             it on the terminal, or reads one line from standard input when
             that is not a terminal. The password is never taken from the
             command line.
</source>
        <translation>  dump ROW   chaque entrée du journal n° ROW, une ligne par entrée&#xa0;: la date
             (mm-dd-yyyy), une tabulation et le texte en UTF-8. Un saut de
             ligne s&apos;écrit \n, une barre oblique inverse \\ et tout autre
             caractère de contrôle \xHH. Pour un journal protégé, le mot de
             passe est demandé dans le terminal, ou lu comme une ligne de
             l&apos;entrée standard quand ce n&apos;est pas un terminal. Le mot de
             passe n&apos;est jamais pris sur la ligne de commande.
</translation>
    </message>
    <message>
        <source>  export ROW [--from DATE] [--to DATE] [--format text|markdown|json]
             the entries of the diary in row ROW (those from DATE and/or to
             DATE, mm-dd-yyyy) in UTF-8: as text, each the date line, the
             text and an empty line; as Markdown, a heading with the long
             date per entry and the text as paragraphs; or as json, jrnl&apos;s
             JSON form (title, body, date, starred for a bookmarked entry)
             that other journal programs import. The output is NOT
             scrambled: keep it as safe as the diary. Password as for dump.
</source>
        <translation>  export ROW [--from DATE] [--to DATE] [--format text|markdown|json]
             les entrées du journal n° ROW (celles à partir de DATE et/ou
             jusqu&apos;à DATE, mm-dd-yyyy) en UTF-8&#xa0;: en text, pour chacune la
             ligne de date, le texte et une ligne vide&#xa0;; en Markdown, un
             titre avec la date complète par entrée et le texte en
             paragraphes&#xa0;; ou en json, la forme JSON de jrnl (title, body,
             date, starred pour une entrée avec signet) qu&apos;importent
             d&apos;autres programmes de journal. La sortie n&apos;est PAS chiffrée&#xa0;:
             gardez-la aussi bien protégée que le journal. Mot de passe
             comme pour dump.
</translation>
    </message>
    <message>
        <source>  check      reads the registry and every diary file completely and prints
             one line per problem found
</source>
        <translation>  check      lit entièrement la liste des journaux et chaque fichier
             journal, et affiche une ligne par problème trouvé
</translation>
    </message>
    <message>
        <source>  archive [--dir DIR] [--diary ROW] FILE
             writes FILE, an encrypted archive of the installation (the
             registry and every diary), or of the diary in row ROW with
             its registry row. The passphrase is asked twice on the
             terminal, or read as one line of standard input when that is
             not a terminal; never from the command line. The tool holds
             the installation&apos;s lock meanwhile: while Quillbook runs on
             it, archive says so and ends with status 1
</source>
        <translation>  archive [--dir DIR] [--diary ROW] FILE
             écrit FILE, une archive chiffrée de l&apos;installation (la liste
             des journaux et chaque journal), ou du journal n° ROW avec sa
             ligne de la liste des journaux. La phrase secrète est demandée
             deux fois dans le terminal, ou lue comme une ligne de l&apos;entrée
             standard quand ce n&apos;est pas un terminal&#xa0;; jamais sur la ligne
             de commande. L&apos;outil tient pendant ce temps le verrou de
             l&apos;installation&#xa0;: si Quillbook l&apos;utilise, archive le signale et
             se termine avec le code 1
</translation>
    </message>
    <message>
        <source>  restore FILE --into DIR
             the installation of archive FILE, byte for byte, into DIR, a
             new or empty folder: the whole archive is read and checked
             before any file takes its name, and nothing is left when it
             fails. Passphrase as for archive, asked once
</source>
        <translation>  restore FILE --into DIR
             l&apos;installation de l&apos;archive FILE, octet par octet, dans DIR, un
             dossier nouveau ou vide&#xa0;: toute l&apos;archive est lue et vérifiée
             avant qu&apos;un fichier ne prenne son nom, et rien ne reste en cas
             d&apos;échec. Phrase secrète comme pour archive, demandée une fois
</translation>
    </message>
    <message>
        <source>  search ROW TEXT [--from DATE --to DATE] [--limit N]
             the entries of the diary in row ROW whose text, date included,
             contains TEXT, letter case ignored and TEXT taken as it is
             (spaces included): one line each, the record number, a tab
             and the date. --from and --to (mm-dd-yyyy) limit the search
             to the entries between the two dates; --limit stops after N
             matches. The password is asked as for dump
</source>
        <translation>  search ROW TEXT [--from DATE --to DATE] [--limit N]
             les entrées du journal n° ROW dont le texte, date comprise,
             contient TEXT, sans tenir compte de la casse et avec TEXT tel
             quel (espaces compris)&#xa0;: une ligne chacune, le numéro
             d&apos;enregistrement, une tabulation et la date. --from et --to
             (mm-dd-yyyy) limitent la recherche aux entrées entre les deux
             dates&#xa0;; --limit s&apos;arrête après N résultats. Le mot de passe est
             demandé comme pour dump
</translation>
    </message>
    <message>
        <source>  convert --from FORMAT SOURCE --to FOLDER
             a journal kept in another program written as FOLDER/TempFile.mrg,
             the transfer file that Import Entries reads (the only file this
             command writes; no installation is read). FORMAT is jrnl (a
             file, or its YYYY/MM/DD.txt folder), jrnl-json, dayone (a
             .dayone folder), dayone-json, rednotebook (its data folder) or
             dated-files (a folder of YYYY-MM-DD.md/.txt). Each day becomes
             one entry; what a diary cannot keep (days after today,
             characters outside Windows-1252, a day too long, bookmarks) is
             listed on standard error. Exit status 0, or 1 with a message
</source>
        <translation>  convert --from FORMAT SOURCE --to FOLDER
             un journal tenu dans un autre programme, écrit sous la forme
             FOLDER/TempFile.mrg, le fichier de transfert que lit «&#xa0;Importer
             des entrées&#xa0;» (le seul fichier qu&apos;écrit cette commande&#xa0;; aucune
             installation n&apos;est lue). FORMAT est jrnl (un fichier, ou son
             dossier YYYY/MM/DD.txt), jrnl-json, dayone (un dossier
             .dayone), dayone-json, rednotebook (son dossier de données) ou
             dated-files (un dossier de YYYY-MM-DD.md/.txt). Chaque jour
             devient une entrée&#xa0;; ce qu&apos;un journal ne peut pas garder (jours
             après aujourd&apos;hui, caractères hors de Windows-1252, jour trop
             long, signets) est listé sur la sortie d&apos;erreur standard. Code
             de sortie 0, ou 1 avec un message
</translation>
    </message>
    <message>
        <source>
Options:
  --dir DIR  the installation directory (default QUILLBOOK_DIR or ~/Quillbook)
  --help     this text
  --version  the version of quillbook-tool
</source>
        <translation>
Options&#xa0;:
  --dir DIR  le répertoire d&apos;installation (sinon QUILLBOOK_DIR ou ~/Quillbook)
  --help     ce texte
  --version  la version de quillbook-tool
</translation>
    </message>
    <message>
        <source>
Exit status: 0 success (for check: no problem found, warnings aside; for
search: found; for export: entries written); 1 check found problems,
search found nothing, export had no entry to write, convert could not
convert, or Quillbook holds the installation that archive is to read;
2 an error (a file that cannot be read, a wrong command line); 3 a wrong
password, or an archive that this passphrase does not open.
</source>
        <translation>
Code de sortie&#xa0;: 0 succès (pour check&#xa0;: aucun problème trouvé, hors
avertissements&#xa0;; pour search&#xa0;: trouvé&#xa0;; pour export&#xa0;: entrées écrites)&#xa0;;
1 check a trouvé des problèmes, search n&apos;a rien trouvé, export n&apos;avait
aucune entrée à écrire, convert n&apos;a pas pu convertir, ou Quillbook tient
l&apos;installation qu&apos;archive doit lire&#xa0;; 2 une erreur (un fichier illisible,
une ligne de commande incorrecte)&#xa0;; 3 un mot de passe incorrect, ou une
archive que cette phrase secrète n&apos;ouvre pas.
</translation>
    </message>
    <message>
        <source>quillbook-tool: %1</source>
        <translation>quillbook-tool&#xa0;: %1</translation>
    </message>
    <message>
        <source>Try &apos;quillbook-tool --help&apos; for more information.</source>
        <translation>Saisissez «&#xa0;quillbook-tool --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>no command given.</source>
        <translation>aucune commande indiquée.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;.</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;.</source>
        <translation>option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--dir needs a directory.</source>
        <translation>--dir a besoin d&apos;un répertoire.</translation>
    </message>
    <message>
        <source>no home directory for ~/Quillbook: name the installation with --dir.</source>
        <translation>pas de dossier personnel pour ~/Quillbook&#xa0;: indiquez l&apos;installation avec --dir.</translation>
    </message>
    <message>
        <source>dump needs the row number of a diary.</source>
        <translation>dump a besoin du numéro d&apos;un journal.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a row number; use the numbers that &apos;list&apos; shows.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un numéro de journal&#xa0;; utilisez les numéros qu&apos;affiche «&#xa0;list&#xa0;».</translation>
    </message>
    <message>
        <source>search needs the row number of a diary and the text to look for.</source>
        <translation>search a besoin du numéro d&apos;un journal et du texte à rechercher.</translation>
    </message>
    <message>
        <source>the text to look for is empty.</source>
        <translation>le texte à rechercher est vide.</translation>
    </message>
    <message>
        <source>the text to look for has characters that no diary entry can hold.</source>
        <translation>le texte à rechercher contient des caractères qu&apos;aucune entrée de journal ne peut contenir.</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a date; write it as mm-dd-yyyy.</source>
        <translation>%1 «&#xa0;%2&#xa0;» n&apos;est pas une date&#xa0;; écrivez-la sous la forme mm-dd-yyyy.</translation>
    </message>
    <message>
        <source>--from and --to go together.</source>
        <translation>--from et --to vont ensemble.</translation>
    </message>
    <message>
        <source>--limit &apos;%1&apos; is not a whole number of 1 or more.</source>
        <translation>--limit «&#xa0;%1&#xa0;» n&apos;est pas un nombre entier supérieur ou égal à 1.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>a value in it does not unscramble with this installation&apos;s key</source>
        <translation>une valeur qu&apos;il contient ne se déchiffre pas avec la clé de cette installation</translation>
    </message>
    <message>
        <source>its name is not a valid file name</source>
        <translation>son nom n&apos;est pas un nom de fichier valide</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>il n&apos;existe pas</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>le périphérique a signalé une erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>a length field is longer than its record</source>
        <translation>un champ de longueur dépasse son enregistrement</translation>
    </message>
    <message>
        <source>it ends in the middle of a record</source>
        <translation>il se termine au milieu d&apos;un enregistrement</translation>
    </message>
    <message>
        <source>permission to read it was denied</source>
        <translation>l&apos;autorisation de le lire a été refusée</translation>
    </message>
    <message>
        <source>it cannot be accessed</source>
        <translation>il est inaccessible</translation>
    </message>
    <message>
        <source>its directory does not exist</source>
        <translation>son répertoire n&apos;existe pas</translation>
    </message>
    <message>
        <source>error %1 occurred while reading it</source>
        <translation>l&apos;erreur %1 s&apos;est produite lors de sa lecture</translation>
    </message>
    <message>
        <source>it ends before the lines it must have, or lists more than 10 diaries</source>
        <translation>il se termine avant les lignes qu&apos;il doit contenir, ou compte plus de 10 journaux</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its name in the registry is not a plain file name</source>
        <translation>son nom dans la liste des journaux n&apos;est pas un simple nom de fichier</translation>
    </message>
    <message>
        <source>its words setting %1 is outside 100..1875</source>
        <translation>son réglage du nombre de mots, %1, est hors de 100..1875</translation>
    </message>
    <message>
        <source>it has no header record</source>
        <translation>il n&apos;a pas d&apos;en-tête</translation>
    </message>
    <message>
        <source>its diary count %1 is outside 0..10</source>
        <translation>son nombre de journaux, %1, est hors de 0..10</translation>
    </message>
    <message>
        <source>an entry in it does not start with a date</source>
        <translation>une de ses entrées ne commence pas par une date</translation>
    </message>
    <message>
        <source>the registry file %1 cannot be read: %2.</source>
        <translation>le fichier de la liste des journaux %1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>this installation has no diaries.</source>
        <translation>cette installation n&apos;a aucun journal.</translation>
    </message>
    <message>
        <source>there is no diary in row %1; the registry lists rows 1 to %2.</source>
        <translation>il n&apos;y a pas de journal n° %1&#xa0;; la liste des journaux va du n° 1 au n° %2.</translation>
    </message>
    <message>
        <source>its header holds no entry count and words setting of this installation&apos;s diaries (is it scrambled with another key?)</source>
        <translation>son en-tête ne contient pas de nombre d&apos;entrées ni de réglage du nombre de mots d&apos;un journal de cette installation (est-il chiffré avec une autre clé&#xa0;?)</translation>
    </message>
    <message>
        <source>warning: row %1: the diary file %2 cannot be read: %3.</source>
        <translation>avertissement&#xa0;: journal %1&#xa0;: le fichier journal %2 ne peut pas être lu&#xa0;: %3.</translation>
    </message>
    <message>
        <source>the diary file %1 cannot be read: %2.</source>
        <translation>le fichier journal %1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1: record %2 cannot be read: %3; it is left out.</source>
        <translation>%1&#xa0;: l&apos;enregistrement %2 ne peut pas être lu&#xa0;: %3&#xa0;; il est omis.</translation>
    </message>
    <message>
        <source>%1 ends after record %2, but its header counts %3 entries.</source>
        <translation>%1 se termine après l&apos;enregistrement %2, mais son en-tête compte %3 entrées.</translation>
    </message>
    <message>
        <source>%1: the entry count &quot;%2&quot; in the header is damaged.</source>
        <translation>%1&#xa0;: le nombre d&apos;entrées «&#xa0;%2&#xa0;» de l&apos;en-tête est endommagé.</translation>
    </message>
    <message>
        <source>the password code in %1 does not match the registry; the diary file may be damaged.</source>
        <translation>le code du mot de passe dans %1 ne correspond pas à la liste des journaux&#xa0;; le fichier journal est peut-être endommagé.</translation>
    </message>
    <message>
        <source>the last entry in this diary is dated %1; nothing to search after it.</source>
        <translation>la dernière entrée de ce journal est datée du %1&#xa0;; il n&apos;y a rien à rechercher après.</translation>
    </message>
    <message>
        <source>no entry of this diary lies within the dates given.</source>
        <translation>aucune entrée de ce journal ne se trouve entre les dates indiquées.</translation>
    </message>
    <message>
        <source>this diary has no entries; nothing to search.</source>
        <translation>ce journal n&apos;a aucune entrée&#xa0;; il n&apos;y a rien à rechercher.</translation>
    </message>
    <message>
        <source>Password for the diary of %1: </source>
        <translation>Mot de passe du journal de %1&#xa0;: </translation>
    </message>
    <message>
        <source>the password is not correct.</source>
        <translation>le mot de passe n&apos;est pas correct.</translation>
    </message>
    <message>
        <source>the output could not be written.</source>
        <translation>la sortie n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>an internal error stopped the command: %1.</source>
        <translation>une erreur interne a interrompu la commande&#xa0;: %1.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>enregistrement %1</translation>
    </message>
    <message>
        <source>%1 (row %2)</source>
        <translation>%1 (journal %2)</translation>
    </message>
    <message>
        <source>the registry ends after line %1; its contents need at least %2 lines</source>
        <translation>la liste des journaux se termine après la ligne %1&#xa0;; son contenu demande au moins %2 lignes</translation>
    </message>
    <message>
        <source>the key value &quot;%1&quot; is not a multiple of %2 from %2 to %3</source>
        <translation>la valeur de clé «&#xa0;%1&#xa0;» n&apos;est pas un multiple de %2 compris entre %2 et %3</translation>
    </message>
    <message>
        <source>the file is larger than a megabyte; a registry is a few kilobytes, and only its first megabyte is read</source>
        <translation>le fichier dépasse un mégaoctet&#xa0;; une liste des journaux fait quelques kilooctets, et seul son premier mégaoctet est lu</translation>
    </message>
    <message>
        <source>the closing line of spaces after the last row is missing; the file may have been cut short</source>
        <translation>la ligne d&apos;espaces finale après le dernier journal manque&#xa0;; le fichier a peut-être été tronqué</translation>
    </message>
    <message>
        <source>the closing line of spaces has no line end; the file was cut short</source>
        <translation>la ligne d&apos;espaces finale n&apos;a pas de fin de ligne&#xa0;; le fichier a été tronqué</translation>
    </message>
    <message>
        <source>the line after the last row is not the closing line of spaces; the diary count may be too small</source>
        <translation>la ligne après le dernier journal n&apos;est pas la ligne d&apos;espaces finale&#xa0;; le nombre de journaux est peut-être trop petit</translation>
    </message>
    <message>
        <source>the remaining lines cannot be checked without a sound key</source>
        <translation>les lignes restantes ne peuvent pas être vérifiées sans une clé intacte</translation>
    </message>
    <message>
        <source>the line does not unscramble with the key</source>
        <translation>la ligne ne se déchiffre pas avec la clé</translation>
    </message>
    <message>
        <source>the back-up setting</source>
        <translation>le réglage de sauvegarde</translation>
    </message>
    <message>
        <source>the diary count</source>
        <translation>le nombre de journaux</translation>
    </message>
    <message>
        <source>the current diary</source>
        <translation>le journal actuel</translation>
    </message>
    <message>
        <source>the date check setting</source>
        <translation>le réglage de vérification de la date</translation>
    </message>
    <message>
        <source>the gauge threshold</source>
        <translation>le seuil de la jauge</translation>
    </message>
    <message>
        <source>row %1: the words setting</source>
        <translation>journal %1&#xa0;: le réglage du nombre de mots</translation>
    </message>
    <message>
        <source>%1 reads &quot;%2&quot;, which is not a whole number</source>
        <translation>%1 indique «&#xa0;%2&#xa0;», qui n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 is %2, outside %3</source>
        <translation>%1 vaut %2, hors de %3</translation>
    </message>
    <message>
        <source>row %1: the diary file name &quot;%2&quot; is not a plain file name</source>
        <translation>journal %1&#xa0;: le nom du fichier journal «&#xa0;%2&#xa0;» n&apos;est pas un simple nom de fichier</translation>
    </message>
    <message>
        <source>row %1: the owner name is empty</source>
        <translation>journal %1&#xa0;: le nom du propriétaire est vide</translation>
    </message>
    <message>
        <source>row %1: the password code has %2 characters; at most 15 fit the diary header</source>
        <translation>journal %1&#xa0;: le code du mot de passe a %2 caractères&#xa0;; l&apos;en-tête du journal en contient au plus 15</translation>
    </message>
    <message>
        <source>row %1: the password code is not in upper case, so no typed password matches it</source>
        <translation>journal %1&#xa0;: le code du mot de passe n&apos;est pas en majuscules, aucun mot de passe saisi ne peut donc lui correspondre</translation>
    </message>
    <message>
        <source>row %1: the password code has surrounding spaces, which the diary header cannot hold</source>
        <translation>journal %1&#xa0;: le code du mot de passe est entouré d&apos;espaces, que l&apos;en-tête du journal ne peut pas contenir</translation>
    </message>
    <message>
        <source>the program cannot read this registry: %1</source>
        <translation>le programme ne peut pas lire cette liste des journaux&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>not checked: %1</source>
        <translation>non vérifié&#xa0;: %1</translation>
    </message>
    <message>
        <source>its words setting in the registry is damaged</source>
        <translation>son réglage du nombre de mots dans la liste des journaux est endommagé</translation>
    </message>
    <message>
        <source>the file is empty; it has no header record</source>
        <translation>le fichier est vide&#xa0;; il n&apos;a pas d&apos;en-tête</translation>
    </message>
    <message>
        <source>the file ends in a partial record of %1 bytes after %2 whole records (the file size %3 is not a multiple of the record length %4)</source>
        <translation>le fichier se termine par un enregistrement partiel de %1 octets après %2 enregistrements entiers (la taille du fichier, %3, n&apos;est pas un multiple de la longueur d&apos;enregistrement %4)</translation>
    </message>
    <message>
        <source>the length field %1 is longer than the record (at most %2)</source>
        <translation>le champ de longueur %1 dépasse l&apos;enregistrement (au plus %2)</translation>
    </message>
    <message>
        <source>the file ends in the middle of this record</source>
        <translation>le fichier se termine au milieu de cet enregistrement</translation>
    </message>
    <message>
        <source>the record does not unscramble with the key</source>
        <translation>l&apos;enregistrement ne se déchiffre pas avec la clé</translation>
    </message>
    <message>
        <source>the entry count &quot;%1&quot; in the header is not a whole number</source>
        <translation>le nombre d&apos;entrées «&#xa0;%1&#xa0;» de l&apos;en-tête n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>the header counts %1 entries; at most 9999 fit the header</source>
        <translation>l&apos;en-tête compte %1 entrées&#xa0;; il en contient au plus 9999</translation>
    </message>
    <message>
        <source>the header counts %1 entries</source>
        <translation>l&apos;en-tête compte %1 entrées</translation>
    </message>
    <message>
        <source>the header counts %1 entries, but the file holds records for only %2</source>
        <translation>l&apos;en-tête compte %1 entrées, mais le fichier ne contient des enregistrements que pour %2</translation>
    </message>
    <message>
        <source>the password code in the header does not match the registry row</source>
        <translation>le code du mot de passe de l&apos;en-tête ne correspond pas à la liste des journaux</translation>
    </message>
    <message>
        <source>the header&apos;s words setting &quot;%1&quot; differs from the registry&apos;s %2</source>
        <translation>le réglage du nombre de mots «&#xa0;%1&#xa0;» de l&apos;en-tête diffère de celui de la liste des journaux (%2)</translation>
    </message>
    <message>
        <source>the header holds %1 bookmarks; at most 25 are possible</source>
        <translation>l&apos;en-tête contient %1 signets&#xa0;; 25 au plus sont possibles</translation>
    </message>
    <message>
        <source>the header holds %1 characters, fewer than its 99 fixed ones</source>
        <translation>l&apos;en-tête contient %1 caractères, moins que ses 99 caractères fixes</translation>
    </message>
    <message>
        <source>font size</source>
        <translation>la taille de police</translation>
    </message>
    <message>
        <source>bold setting</source>
        <translation>le réglage gras</translation>
    </message>
    <message>
        <source>italic setting</source>
        <translation>le réglage italique</translation>
    </message>
    <message>
        <source>underline setting</source>
        <translation>le réglage souligné</translation>
    </message>
    <message>
        <source>strikethrough setting</source>
        <translation>le réglage barré</translation>
    </message>
    <message>
        <source>text colour</source>
        <translation>la couleur du texte</translation>
    </message>
    <message>
        <source>record number of bookmark %1</source>
        <translation>le numéro d&apos;enregistrement du signet %1</translation>
    </message>
    <message>
        <source>a size</source>
        <translation>une taille</translation>
    </message>
    <message>
        <source>True or False</source>
        <translation>True ou False</translation>
    </message>
    <message>
        <source>a colour</source>
        <translation>une couleur</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un nombre entier</translation>
    </message>
    <message>
        <source>the %1 &quot;%2&quot; in the header is not %3</source>
        <translation>%1 «&#xa0;%2&#xa0;» de l&apos;en-tête n&apos;est pas %3</translation>
    </message>
    <message>
        <source>the bookmarks take %1 characters, not 25 for each</source>
        <translation>les signets occupent %1 caractères, et non 25 chacun</translation>
    </message>
    <message>
        <source>warning: bookmark %1 &quot;%2&quot; points at record 1, the header, not at an entry; the program cannot go to it</source>
        <translation>avertissement&#xa0;: le signet %1 «&#xa0;%2&#xa0;» pointe vers l&apos;enregistrement 1, l&apos;en-tête, et non vers une entrée&#xa0;; le programme ne peut pas y aller</translation>
    </message>
    <message>
        <source>warning: bookmark %1 &quot;%2&quot; points at record %3, not at an entry; the program cannot go to it</source>
        <translation>avertissement&#xa0;: le signet %1 «&#xa0;%2&#xa0;» pointe vers l&apos;enregistrement %3, et non vers une entrée&#xa0;; le programme ne peut pas y aller</translation>
    </message>
    <message>
        <source>warning: bookmark %1 &quot;%2&quot; points at record %3, past the last entry (record %4); the program cannot go to it</source>
        <translation>avertissement&#xa0;: le signet %1 «&#xa0;%2&#xa0;» pointe vers l&apos;enregistrement %3, au-delà de la dernière entrée (enregistrement %4)&#xa0;; le programme ne peut pas y aller</translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; is not a valid date</source>
        <translation>la date «&#xa0;%1&#xa0;» n&apos;est pas une date valide</translation>
    </message>
    <message>
        <source>the date %1 does not come after the previous entry&apos;s %2</source>
        <translation>la date %1 ne suit pas celle de l&apos;entrée précédente (%2)</translation>
    </message>
    <message>
        <source>%1 further problems in this file are not listed</source>
        <translation>%1 autres problèmes de ce fichier ne sont pas listés</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Usage: quillbook [--dir DIR] [--drive-a DIR] [--drive-b DIR] [Qt options]

  --dir DIR      the installation directory holding GenInfo.qbg and the diary
                 files (default: QUILLBOOK_DIR, else ~/Quillbook; created,
                 readable by you only, when missing; --dir . is the current
                 directory)
  --drive-a DIR  the folder that stands for drive A: (also QUILLBOOK_DRIVE_A);
                 wins over the folder chosen in Options, Settings...
  --drive-b DIR  the folder that stands for drive B: (also QUILLBOOK_DRIVE_B)
  --help         this text
  --version      the version of Quillbook

Qt&apos;s own options (-platform, -style, ...) are taken as Qt documents them.
Without a display, add -platform offscreen or -platform vnc.
The date dialog sets the program&apos;s own clock for this run; the computer&apos;s
clock is never changed.
</source>
        <translation>Utilisation&#xa0;: quillbook [--dir DIR] [--drive-a DIR] [--drive-b DIR] [options Qt]

  --dir DIR      le répertoire d&apos;installation contenant GenInfo.qbg et les
                 fichiers journaux (par défaut&#xa0;: QUILLBOOK_DIR, sinon
                 ~/Quillbook&#xa0;; créé, lisible par vous seul, s&apos;il manque&#xa0;;
                 --dir . est le répertoire courant)
  --drive-a DIR  le dossier tenant lieu de lecteur A: (aussi
                 QUILLBOOK_DRIVE_A)&#xa0;; l&apos;emporte sur le dossier choisi dans
                 Options, Préférences...
  --drive-b DIR  le dossier tenant lieu de lecteur B: (aussi QUILLBOOK_DRIVE_B)
  --help         ce texte
  --version      la version de Quillbook

Les options propres à Qt (-platform, -style, ...) sont prises comme Qt les
documente. Sans affichage, ajoutez -platform offscreen ou -platform vnc.
La boîte de dialogue de la date règle l&apos;horloge propre au programme pour
cette session&#xa0;; l&apos;horloge de l&apos;ordinateur n&apos;est jamais modifiée.
</translation>
    </message>
    <message>
        <source>quillbook: %1</source>
        <translation>quillbook&#xa0;: %1</translation>
    </message>
    <message>
        <source>--%1 needs a folder name after it.</source>
        <translation>--%1 doit être suivi d&apos;un nom de dossier.</translation>
    </message>
    <message>
        <source>no display was found; start Quillbook on a desktop, or run it with &quot;-platform offscreen&quot; or &quot;-platform vnc&quot;.</source>
        <translation>aucun affichage trouvé&#xa0;; lancez Quillbook sur un bureau, ou avec «&#xa0;-platform offscreen&#xa0;» ou «&#xa0;-platform vnc&#xa0;».</translation>
    </message>
    <message>
        <source>the installation directory %1 cannot be used.</source>
        <translation>le répertoire d&apos;installation %1 ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>(no home directory for ~/Quillbook)</source>
        <translation>(pas de dossier personnel pour ~/Quillbook)</translation>
    </message>
    <message>
        <source>no time zone given: the day is taken in UTC</source>
        <translation>aucun fuseau horaire indiqué&#xa0;: le jour est compté en UTC</translation>
    </message>
    <message>
        <source>time zone &quot;%1&quot; unknown: the day is taken in UTC</source>
        <translation>fuseau horaire «&#xa0;%1&#xa0;» inconnu&#xa0;: le jour est compté en UTC</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 entrée</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 entrées</translation>
    </message>
    <message>
        <source>1 character: %2</source>
        <translation>1 caractère&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 characters: %2</source>
        <translation>%1 caractères&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: dated after today, left out (%2)</source>
        <translation>%1&#xa0;: daté après aujourd&apos;hui, omis (%2)</translation>
    </message>
    <message>
        <source>%1: left out what a diary cannot store, %2</source>
        <translation>%1&#xa0;: omis ce qu&apos;un journal ne peut pas enregistrer, %2</translation>
    </message>
    <message>
        <source>%1: left out, %2 characters, longer than any diary entry can be (%3)</source>
        <translation>%1&#xa0;: omis, %2 caractères, plus long que ne peut l&apos;être une entrée de journal (%3)</translation>
    </message>
    <message>
        <source>%1: no text, left out</source>
        <translation>%1&#xa0;: aucun texte, omis</translation>
    </message>
    <message>
        <source>%1: bookmark not made: %2</source>
        <translation>%1&#xa0;: signet non créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, the day was not imported</source>
        <translation>%1, le jour n&apos;a pas été importé</translation>
    </message>
    <message>
        <source>%1, the entry has the bookmark &quot;%2&quot;</source>
        <translation>%1, l&apos;entrée a le signet «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1, the diary has %2 bookmarks</source>
        <translation>%1, le journal a %2 signets</translation>
    </message>
    <message>
        <source>%1: %2 bytes, more than a journal file may have (%3)</source>
        <translation>%1&#xa0;: %2 octets, plus que ce qu&apos;un fichier de journal peut avoir (%3)</translation>
    </message>
    <message>
        <source>%1: grew past the size a journal file may have</source>
        <translation>%1&#xa0;: a dépassé la taille qu&apos;un fichier de journal peut avoir</translation>
    </message>
    <message>
        <source>%1: more than %2 files</source>
        <translation>%1&#xa0;: plus de %2 fichiers</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1&#xa0;: dossier introuvable</translation>
    </message>
    <message>
        <source>%1: is a file; this form is a folder</source>
        <translation>%1&#xa0;: est un fichier&#xa0;; ce format est un dossier</translation>
    </message>
    <message>
        <source>%1: is a folder; this form is one file</source>
        <translation>%1&#xa0;: est un dossier&#xa0;; ce format est un seul fichier</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1&#xa0;: fichier introuvable</translation>
    </message>
    <message>
        <source>%1: no &quot;entries&quot; folder of a Day One journal</source>
        <translation>%1&#xa0;: aucun dossier «&#xa0;entries&#xa0;» d&apos;un journal Day One</translation>
    </message>
    <message>
        <source>%1: %2 is not a month</source>
        <translation>%1&#xa0;: %2 n&apos;est pas un mois</translation>
    </message>
    <message>
        <source>%1: %2 is not a date</source>
        <translation>%1&#xa0;: %2 n&apos;est pas une date</translation>
    </message>
    <message>
        <source>%1: more than %2 entries</source>
        <translation>%1&#xa0;: plus de %2 entrées</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date and time</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date et une heure</translation>
    </message>
    <message>
        <source>&quot;%1&quot; falls outside the years a diary holds</source>
        <translation>«&#xa0;%1&#xa0;» est hors des années qu&apos;un journal peut contenir</translation>
    </message>
    <message>
        <source>nested more than %1 levels deep</source>
        <translation>imbriqué sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>not JSON (at byte %1)</source>
        <translation>pas du JSON (à l&apos;octet %1)</translation>
    </message>
    <message>
        <source>not JSON that a journal holds (a number out of range)</source>
        <translation>pas du JSON de journal (un nombre hors limites)</translation>
    </message>
    <message>
        <source>no &quot;entries&quot; list</source>
        <translation>aucune liste «&#xa0;entries&#xa0;»</translation>
    </message>
    <message>
        <source>more than %1 entries</source>
        <translation>plus de %1 entrées</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, entrée %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not text</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas du texte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not true or false</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni true ni false</translation>
    </message>
    <message>
        <source>&quot;tags&quot; is not a list</source>
        <translation>«&#xa0;tags&#xa0;» n&apos;est pas une liste</translation>
    </message>
    <message>
        <source>a tag is not text</source>
        <translation>une étiquette n&apos;est pas du texte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date (YYYY-MM-DD)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date (AAAA-MM-JJ)</translation>
    </message>
    <message>
        <source>%1 is not a date</source>
        <translation>%1 n&apos;est pas une date</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time (HH:MM)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une heure (HH:MM)</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>pas un objet</translation>
    </message>
    <message>
        <source>no &quot;date&quot;</source>
        <translation>aucun «&#xa0;date&#xa0;»</translation>
    </message>
    <message>
        <source>no &quot;creationDate&quot;</source>
        <translation>aucun «&#xa0;creationDate&#xa0;»</translation>
    </message>
    <message>
        <source>not a property list</source>
        <translation>pas une liste de propriétés</translation>
    </message>
    <message>
        <source>declares an entity, which no entry needs; not read</source>
        <translation>déclare une entité, dont aucune entrée n&apos;a besoin&#xa0;; non lu</translation>
    </message>
    <message>
        <source>%1: a binary property list; only the XML form is read</source>
        <translation>%1&#xa0;: une liste de propriétés binaire&#xa0;; seule la forme XML est lue</translation>
    </message>
    <message>
        <source>%1: no memory for the XML parser</source>
        <translation>%1&#xa0;: pas de mémoire pour l&apos;analyseur XML</translation>
    </message>
    <message>
        <source>%1, line %2: not a property list (%3)</source>
        <translation>%1, ligne %2&#xa0;: pas une liste de propriétés (%3)</translation>
    </message>
    <message>
        <source>%1: no &quot;Creation Date&quot; of a Day One entry</source>
        <translation>%1&#xa0;: aucune «&#xa0;Creation Date&#xa0;» d&apos;une entrée Day One</translation>
    </message>
    <message>
        <source>the date in brackets is not closed</source>
        <translation>la date entre crochets n&apos;est pas fermée</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une heure</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1, line %2: text before the first entry (a line starting with &quot;[YYYY-MM-DD HH:MM]&quot;)</source>
        <translation>%1, ligne %2&#xa0;: du texte avant la première entrée (une ligne commençant par «&#xa0;[YYYY-MM-DD HH:MM]&#xa0;»)</translation>
    </message>
    <message>
        <source>%1 days, more than a diary can hold (%2)</source>
        <translation>%1 jours, plus qu&apos;un journal ne peut en contenir (%2)</translation>
    </message>
    <message>
        <source>%1: longer than a transfer record</source>
        <translation>%1&#xa0;: plus long qu&apos;un enregistrement de transfert</translation>
    </message>
    <message>
        <source>line %1: not YAML (%2)</source>
        <translation>ligne %1&#xa0;: pas du YAML (%2)</translation>
    </message>
    <message>
        <source>not a mapping of day numbers to entries</source>
        <translation>pas une table des numéros de jour vers les entrées</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a day of %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un jour de %2</translation>
    </message>
    <message>
        <source>day %1 is not a mapping with a &quot;text&quot;</source>
        <translation>le jour %1 n&apos;est pas une table avec un «&#xa0;text&#xa0;»</translation>
    </message>
    <message>
        <source>the text of day %1 is not text</source>
        <translation>le texte du jour %1 n&apos;est pas du texte</translation>
    </message>
    <message>
        <source>not a RedNotebook month (%1)</source>
        <translation>pas un mois RedNotebook (%1)</translation>
    </message>
    <message>
        <source>no diary in that row</source>
        <translation>aucun journal à ce numéro</translation>
    </message>
    <message>
        <source>%1: not a diary file name</source>
        <translation>%1&#xa0;: pas un nom de fichier journal</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1&#xa0;: pas un fichier ordinaire</translation>
    </message>
</context>
</TS>
